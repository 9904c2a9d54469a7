#pragma once

#include <QByteArray>
#include <QColor>
#include <QDate>
#include <QDomNode>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

// Object bound to one XML element. Every value is the text of the first direct
// child element named after its key; nothing is cached, every read and write
// goes straight to the document.
class BwConfigNode : public QObject
{
    Q_OBJECT

public:
    explicit BwConfigNode(const QDomNode &node);
    ~BwConfigNode() override;

    // The bound element.
    QDomNode node() const { return m_node; }

    Q_INVOKABLE QString value(const QByteArray &id) const;
    Q_INVOKABLE QString value(const QString &id) const;

    virtual void updateCfgChilds();
    virtual void deleteCfgChilds();
    virtual void createCfgChilds();

    QString readValueString(const QByteArray &key, const QString &defaultValue) const;
    void writeValueString(const QByteArray &key, const QString &value);

    QByteArray readValueByteArray(const QByteArray &key, const QByteArray &defaultValue) const;
    void writeValueByteArray(const QByteArray &key, const QByteArray &value);

    int readValueInteger(const QByteArray &key, int defaultValue) const;
    void writeValueInteger(const QByteArray &key, int value);

    unsigned int readValueUInteger(const QByteArray &key, unsigned int defaultValue) const;
    void writeValueUInteger(const QByteArray &key, unsigned int value);

    double readValueFloat(const QByteArray &key, double defaultValue) const;
    void writeValueFloat(const QByteArray &key, double value);

    QDate readValueDate(const QByteArray &key, const QDate &defaultValue) const;
    void writeValueDate(const QByteArray &key, const QDate &value);

    QColor readValueColor(const QByteArray &key, const QColor &defaultValue) const;
    void writeValueColor(const QByteArray &key, const QColor &value);

    QVariant readValueVariant(const QByteArray &key, const QVariant &defaultValue) const;
    void writeValueVariant(const QByteArray &key, const QVariant &value);

    QStringList readValueStringList(const QByteArray &key, const QStringList &defaultValue) const;
    void writeValueStringList(const QByteArray &key, const QStringList &value);

    QMap<QString, QVariant> readValueMap(const QByteArray &key) const;
    void writeValueMap(const QByteArray &key, const QMap<QString, QVariant> &value);

    // First direct child element named key; created empty at the end when missing.
    QDomNode findAddNode(const QByteArray &key);

protected:
    QDomNode m_node;

private:
    QDomElement firstElement(const QByteArray &key) const;
    QDomElement appendElement(const QByteArray &key, const QString &text);
};
