#pragma once

#include <QComboBox>

// Entry box of the tags editor: space, comma, semicolon, colon and leaving
// the box with text in it turn the text into a tag.
class BwTagsCombobox : public QComboBox
{
    Q_OBJECT

public:
    explicit BwTagsCombobox(QWidget *parent = nullptr);

signals:
    void tagAdded(const QString &tag);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void takeText();
};
