#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

class BwFlowLayout;
class BwTagLabel;
class BwTagsCombobox;

// Editor of a list of short tags: one chip per tag and an entry box after the
// last chip, wrapping over several lines.
class BwTagsWidget : public QWidget
{
    Q_OBJECT

public:
    // With freeTags false only texts among the entry box's items become tags.
    explicit BwTagsWidget(bool freeTags, QWidget *parent = nullptr);

    void setTags(const QStringList &tags);
    // The tags joined by "|".
    QString getTags() const;
    QStringList tags() const { return m_tags; }
    // True when the entry box has no items.
    bool isEmpty() const;
    BwTagsCombobox *entryBox() const { return m_entry; }

    QSize sizeHint() const override;

signals:
    void doResize();
    void tagsChanged(const QStringList &tags);

public slots:
    void tagAdded(const QString &tag);
    void tagRemoved(const QString &tag);
    void tagSelected(const QString &tag);

private:
    BwTagsCombobox *m_entry;
    BwFlowLayout *m_layout;
    QStringList m_tags;
    QList<BwTagLabel *> m_chips;
    bool m_freeTags;
};
