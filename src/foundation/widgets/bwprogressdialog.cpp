/*
 * Builds the progress window and routes its controls to one shared cancel flag. The constructor
 * makes a text line and a bar for each level, hands each pair to a BwProgressDialogSub, and shows
 * the window at once, with only level 0 visible. Callers reach a level through getProgress at the
 * current level index, poll canceled(), and report errors through a modal warning box. Cancel and
 * Escape set the flag and leave the window open.
 */
#include "foundation/widgets/bwprogressdialog.h"

#include "foundation/widgets/bwprogressdialogsub.h"
#include "foundation/widgets/textmessagebox.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

BwProgressDialog::BwProgressDialog(QWidget *parent)
    : QDialog(parent)
{
    // Window-modal blocks only a parent that is already showing; with no parent, or a hidden one,
    // the whole application is blocked.
    setWindowModality(parent && parent->isVisible() ? Qt::WindowModal : Qt::ApplicationModal);
    setWindowTitle(tr("Progress"));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, Qt::Horizontal, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &BwProgressDialog::cancelPressed);

    auto *layout = new QVBoxLayout(this);
    for (int level = 0; level < LevelCount; ++level) {
        auto *text = new QLabel(QStringLiteral("-"), this);
        auto *bar = new QProgressBar(this);
        bar->setMaximum(100);
        bar->setValue(0);
        if (level > 0) {
            text->hide();
            bar->hide();
        }
        layout->addWidget(text);
        layout->addWidget(bar);
        // The subs are given no parent here, so the destructor deletes them; their labels and bars
        // belong to the window.
        m_levels.append(new BwProgressDialogSub(this, level, text, bar));
    }
    layout->addStretch();
    layout->addWidget(buttons);
    // Room for the title beside a title bar's buttons, and for a line of
    // the operation without the window changing width when it comes.
    setMinimumWidth(60 * fontMetrics().averageCharWidth());

    show();
}

BwProgressDialog::~BwProgressDialog()
{
    qDeleteAll(m_levels);
}

BwProgress *BwProgressDialog::getProgress()
{
    // Any index outside 0..4 gives null, as a sub asking for the level below index 4 gets.
    if (m_currentLevel < 0 || m_currentLevel >= m_levels.size())
        return nullptr;
    return m_levels.at(m_currentLevel);
}

bool BwProgressDialog::canceled()
{
    return m_canceled;
}

void BwProgressDialog::setCanceled(bool canceled)
{
    m_canceled = canceled;
}

void BwProgressDialog::reportError(const QString &message)
{
    TextMessageBox box(QMessageBox::Warning, windowTitle(), message, QMessageBox::Ok, this);
    box.setDefault(QMessageBox::Ok);
    box.exec();
}

void BwProgressDialog::cancelPressed()
{
    setCanceled(true);
}

void BwProgressDialog::reject()
{
    cancelPressed();
}

void BwProgressDialog::closeEvent(QCloseEvent *event)
{
    // Unlike reject, closing the window does not set the cancel flag.
    event->ignore();
}
