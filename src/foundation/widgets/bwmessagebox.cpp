/*
 * Information dialog with an optional "Do not warn again" box whose choice is kept in QSettings
 * under ignoremessage/ and an id. showMessage checks that flag first and shows nothing when it is
 * set; otherwise it runs a modal box whose accept stores the flag if the box was ticked. Only Ok
 * accepts; closing the window rejects and stores nothing.
 */
#include "foundation/widgets/bwmessagebox.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QStyle>

namespace {
QString settingsKey(const QString &id)
{
    return QStringLiteral("ignoremessage/") + id;
}
}

BwMessageBox::BwMessageBox(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::CustomizeWindowHint
                          | Qt::WindowCloseButtonHint)
{
    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("qt_msgbox_label"));
    m_textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                         | Qt::LinksAccessibleByKeyboard);
    m_textLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textLabel->setOpenExternalLinks(true);
    QFont bold = font();
    bold.setBold(true);
    m_textLabel->setFont(bold);

    m_iconLabel = new QLabel(this);
    m_iconLabel->setObjectName(QStringLiteral("qt_msgboxex_icon_label"));
    m_iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    const QIcon icon = style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this);
    if (!icon.isNull()) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        m_iconLabel->setPixmap(icon.pixmap(size, size));
    }

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("qt_msgbox_buttonbox"));
    m_buttonBox->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    // Any button click accepts; the box holds only Ok.
    connect(m_buttonBox, &QDialogButtonBox::clicked, this, &BwMessageBox::accept);

    m_checkBox = new QCheckBox(tr("Do not warn again"), this);

    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(8);
    // The gap between icon and text, on the text's reading side too.
    grid->setHorizontalSpacing(16);
    grid->setSizeConstraint(QLayout::SetNoConstraint);
    // The icon spans rows 0 and 1; row 1 takes all spare height, so the text stays at the top
    // beside it.
    grid->addWidget(m_iconLabel, 0, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(m_textLabel, 0, 1);
    grid->setRowStretch(1, 100);
    // Row 2 is a minimum gap of 6 above the check box.
    grid->setRowMinimumHeight(2, 6);
    grid->addWidget(m_checkBox, 3, 1);
    grid->addWidget(m_buttonBox, 4, 1);
    setLayout(grid);
    setContentsMargins(24, 15, 24, 20);
}

void BwMessageBox::setText(const QString &text)
{
    m_textLabel->setText(text);
}

void BwMessageBox::setIgnoreId(const QString &id)
{
    m_ignoreId = id;
}

void BwMessageBox::accept()
{
    // Without an id the tick is ignored.
    if (!m_ignoreId.isEmpty() && m_checkBox->isChecked())
        QSettings().setValue(settingsKey(m_ignoreId), true);
    QDialog::accept();
}

QString BwMessageBox::idForText(const QString &text)
{
    // The raw digest bytes up to the first zero byte are read as Latin-1, so the id has at most 16
    // characters.
    const QByteArray digest = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5);
    const int end = digest.indexOf('\0');
    return QString::fromLatin1(end < 0 ? digest : digest.left(end));
}

void BwMessageBox::showMessage(const QString &text, const QString &id)
{
    // Without an id the text's digest serves, so the same text shares one setting.
    const QString ignoreId = id.isEmpty() ? idForText(text) : id;
    if (QSettings().value(settingsKey(ignoreId), false).toBool())
        return;
    BwMessageBox box;
    box.setText(text);
    box.setIgnoreId(ignoreId);
    box.exec();
}
