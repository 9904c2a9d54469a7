#include "dialogs/project/dialogobjectuserdata.h"

#include "project/bwobjectproject.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectuserdata.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// The editor's text with its line breaks as "\n". Unlike toPlainText() it
// keeps no-break spaces and line separators as they are.
QString editorText(const QPlainTextEdit *edit)
{
    return edit->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

} // namespace

DialogObjectUserdata::DialogObjectUserdata(BwObjectProject *project, QWidget *parent)
    : BwDialog(parent), m_userdata(project->config->userdata)
{
    auto *group = new QGroupBox(tr("User Data"));
    auto *grid = new QGridLayout(group);
    QLineEdit *title = addLineEdit(grid, tr("Title:"), m_userdata, "title");

    const int descriptionRow = grid->rowCount();
    addLocalLabel(tr("Description:"), grid, descriptionRow);
    m_lastLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_description = new QPlainTextEdit;
    // Tab goes on to the next field, as in the rest of the form.
    m_description->setTabChangesFocus(true);
    // Lines wrap at blanks only: breaking a long run without blanks
    // anywhere takes time that grows with the square of its length.
    m_description->setWordWrapMode(QTextOption::WordWrap);
    m_lastLabel->setBuddy(m_description);
    grid->addWidget(m_description, descriptionRow, 1);
    grid->setRowStretch(descriptionRow, 1);

    addLineEdit(grid, tr("Author:"), m_userdata, "author");
    addLineEdit(grid, tr("Date and Time:"), m_userdata, "dateTime");
    addLineEdit(grid, tr("Copyright:"), m_userdata, "copyright");
    addLineEdit(grid, tr("Source:"), m_userdata, "source");
    addLineEdit(grid, tr("Information:"), m_userdata, "information");
    addLineEdit(grid, tr("Comment:"), m_userdata, "comment");

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogObjectUserdata::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogObjectUserdata::reject);

    auto *layout = new QVBoxLayout(this);
    // The description's editor takes the height the dialog is given.
    layout->addWidget(group, 1);
    layout->addStretch();
    layout->addWidget(buttons);

    const QFontMetrics metrics(title->font());
    setMinimumWidth(2 * metrics.horizontalAdvance(QStringLiteral("1234567890AbCdEfGhIJkLmNoPqWvXyZ1234567890")));
    setWindowTitle(tr("User Data"));
    updateDataToUI();
}

void DialogObjectUserdata::updateDataToUI()
{
    BwDialog::updateDataToUI();
    m_description->setPlainText(m_userdata->description());
    m_description->document()->setModified(false);
}

void DialogObjectUserdata::updateUIToData()
{
    BwDialog::updateUIToData();
    // The editor makes one kind of line break of all; a text the user did
    // not change keeps its own.
    if (m_description->document()->isModified())
        m_userdata->setDescription(editorText(m_description));
}

void DialogObjectUserdata::accept()
{
    updateUIToData();
    BwDialog::accept();
}
