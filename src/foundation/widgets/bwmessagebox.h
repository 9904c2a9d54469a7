#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QDialogButtonBox;
class QLabel;

// Information message with a "Do not warn again" check box; a ticked box is
// remembered in the settings under "ignoremessage/" and the message's id.
class BwMessageBox : public QDialog
{
    Q_OBJECT

public:
    explicit BwMessageBox(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setIgnoreId(const QString &id);

    // Shows the message modally unless it was switched off; an empty id is
    // derived from the text.
    static void showMessage(const QString &text, const QString &id);
    // The id that an empty id stands for: the MD5 digest of the text's UTF-8
    // bytes up to its first zero byte, one Latin-1 character per byte.
    static QString idForText(const QString &text);

public slots:
    void accept() override;

private:
    QString m_ignoreId;
    QLabel *m_textLabel;
    QDialogButtonBox *m_buttonBox;
    QLabel *m_iconLabel;
    QCheckBox *m_checkBox;
};
