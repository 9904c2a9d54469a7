#pragma once

// Getter and setter pairs of the skin.xml node classes: each value is the
// text of the child element "key", read with a default.

#define SLM_INT(name, setter, key, def)                                                        \
    int name() const { return readValueInteger(key, def); }                                    \
    void setter(int value) { writeValueInteger(key, value); }

// Booleans are stored as integers: the default becomes 1 or 0, and any stored nonzero integer
// reads as true, so a stored 2 reads true and writes back as 1.
#define SLM_BOOL(name, setter, key, def)                                                       \
    bool name() const { return readValueInteger(key, (def) ? 1 : 0) != 0; }                    \
    void setter(bool value) { writeValueInteger(key, value ? 1 : 0); }

// The value comes from readValueFloat, which SLM_DOUBLE returns unchanged as double, and is
// narrowed here, so the getter keeps only float precision.
#define SLM_FLOAT(name, setter, key, def)                                                      \
    float name() const { return float(readValueFloat(key, def)); }                             \
    void setter(float value) { writeValueFloat(key, value); }

#define SLM_DOUBLE(name, setter, key, def)                                                     \
    double name() const { return readValueFloat(key, def); }                                   \
    void setter(double value) { writeValueFloat(key, value); }

// There is no default argument: a missing key reads as an empty QString.
#define SLM_STRING(name, setter, key)                                                          \
    QString name() const { return readValueString(key, QString()); }                           \
    void setter(const QString &value) { writeValueString(key, value); }

// The default is an expression evaluated on each read, such as QColor(0, 0, 0).
#define SLM_COLOR(name, setter, key, def)                                                      \
    QColor name() const { return readValueColor(key, def); }                                   \
    void setter(const QColor &value) { writeValueColor(key, value); }
