/*
 * Keeps the tag list, its chips and the combo box's items in step. Every new tag, whether typed,
 * chosen or set, passes through tagAdded, which rejects empty and repeated text and, without free
 * tags, text that is not among the items; each accepted tag gets a chip placed before the entry
 * box. m_chips and m_tags share indices, which tagRemoved relies on. Each change emits tagsChanged
 * and then doResize.
 */
#include "foundation/widgets/bwtagswidget.h"

#include "foundation/widgets/bwflowlayout.h"
#include "foundation/widgets/bwtaglabel.h"
#include "foundation/widgets/bwtagscombobox.h"

#include <QLineEdit>

BwTagsWidget::BwTagsWidget(bool freeTags, QWidget *parent)
    : QWidget(parent), m_freeTags(freeTags)
{
    m_entry = new BwTagsCombobox(this);
    m_entry->setEditable(true);
    m_entry->setDuplicatesEnabled(false);
    // Return would otherwise insert any typed text as an item and let it pass
    // the check against the known items; here it hands the text over unchanged.
    if (!m_freeTags) {
        m_entry->setInsertPolicy(QComboBox::NoInsert);
        connect(m_entry->lineEdit(), &QLineEdit::returnPressed, this,
                [this] { tagSelected(m_entry->currentText()); });
    }
    m_entry->setFixedWidth(100);
    connect(m_entry, &BwTagsCombobox::tagAdded, this, &BwTagsWidget::tagAdded);
    // Choosing an item from the list goes through tagSelected.
    connect(m_entry, &QComboBox::textActivated, this, &BwTagsWidget::tagSelected);

    m_layout = new BwFlowLayout(this, 3, 5, 5);
    m_layout->addWidget(m_entry);
    setMinimumWidth(120);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

void BwTagsWidget::setTags(const QStringList &tags)
{
    // Old chips are deleted at once; the entry box stays in the layout.
    for (BwTagLabel *chip : std::as_const(m_chips)) {
        m_layout->removeWidget(chip);
        delete chip;
    }
    m_chips.clear();
    m_tags.clear();
    // Each tag goes through tagAdded, so duplicates and, without free tags, unknown texts are
    // dropped, and tagsChanged fires once for each tag kept.
    for (const QString &tag : tags)
        tagAdded(tag);
    m_entry->clearEditText();
}

QString BwTagsWidget::getTags() const
{
    return m_tags.join(QLatin1Char('|'));
}

bool BwTagsWidget::isEmpty() const
{
    // Counts the entry box's items, not the tags.
    return m_entry->count() == 0;
}

QSize BwTagsWidget::sizeHint() const
{
    return m_layout->sizeHint();
}

void BwTagsWidget::tagAdded(const QString &tag)
{
    if (tag.isEmpty() || m_tags.contains(tag))
        return;
    // The match is exact and case-sensitive, so "Work" and "work" are two items and two tags.
    const bool known = m_entry->findText(tag, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0;
    if (!known) {
        if (!m_freeTags)
            return;
        // With free tags a new text also becomes an item, so it is offered later.
        m_entry->addItem(tag);
    }

    auto *chip = new BwTagLabel(tag, this);
    connect(chip, &BwTagLabel::tagRemoved, this, &BwTagsWidget::tagRemoved);
    m_chips.append(chip);
    m_tags.append(tag);
    emit tagsChanged(m_tags);

    // The entry box is taken out and added back so that it stays after the new chip.
    m_layout->removeWidget(m_entry);
    m_layout->addWidget(chip);
    m_layout->addWidget(m_entry);
    updateGeometry();
    emit doResize();
}

void BwTagsWidget::tagRemoved(const QString &tag)
{
    for (int i = 0; i < m_chips.size(); ++i) {
        BwTagLabel *chip = m_chips.at(i);
        // m_tags holds no duplicates, so at most one chip matches.
        if (chip->text() != tag)
            continue;
        m_layout->removeWidget(chip);
        // The chip may be inside its own mouse handler: delete it later.
        chip->hide();
        chip->deleteLater();
        m_chips.removeAt(i);
        // Same index as the chip, since both lists are appended together.
        m_tags.removeAt(i);
        emit tagsChanged(m_tags);
        updateGeometry();
        emit doResize();
        return;
    }
}

void BwTagsWidget::tagSelected(const QString &tag)
{
    // Cleared whether or not tagAdded accepts the tag.
    m_entry->clearEditText();
    tagAdded(tag);
}
