#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

// Progress, cancel and error reporting of long operations. The base only
// stores what it is told and logs labels and errors; windows derive from it.
class BwProgress : public QObject
{
    Q_OBJECT

public:
    explicit BwProgress(QObject *parent = nullptr);
    ~BwProgress() override;

    virtual int maximum();
    virtual void setMaximum(int maximum);
    virtual QString label();
    virtual void setLabel(const QString &label);
    virtual QString header();
    virtual void setHeader(const QString &header);
    virtual bool canceled();
    virtual void setCanceled(bool canceled);
    virtual int value();
    virtual void setValue(int value);
    virtual int offset();
    virtual void setOffset(int offset);
    virtual int factor();
    virtual void setFactor(int factor);
    virtual void step();
    virtual void start();
    virtual void stop();
    virtual void reportError(const QString &message);
    // The object one nesting level below; not owned by the caller; null here.
    virtual BwProgress *getSubProgress();

private:
    int m_maximum = 100;
    int m_value = 0;
    int m_factor = 1;
    int m_offset = 0;
    bool m_canceled = false;
    QString m_label;
    QString m_header;
};

// Progress that mirrors another: maximum, label, value, start, stop and
// cancelling go to `shown` as well, when there is one.
class BwMirrorProgress : public BwProgress
{
public:
    explicit BwMirrorProgress(BwProgress *shown = nullptr, QObject *parent = nullptr);

    void setMaximum(int maximum) override;
    void setLabel(const QString &label) override;
    bool canceled() override;
    void setCanceled(bool canceled) override;
    void setValue(int value) override;
    void start() override;
    void stop() override;

protected:
    QPointer<BwProgress> shown;
};

// Only keeps the errors reported to it: for work whose messages the caller
// hands on itself, while the rest goes to `shown`, when given.
class BwErrorCollector : public BwMirrorProgress
{
public:
    using BwMirrorProgress::BwMirrorProgress;

    void reportError(const QString &message) override { errors.append(message); }
    BwProgress *getSubProgress() override { return shown ? shown->getSubProgress() : nullptr; }

    QStringList errors;
};
