#pragma once

#include <QLabel>

class SfgConfigObject;

// The names a file-name sequence pattern gives the corners of a grid (the
// first picture, the last of the first row, of the last row and of the last
// state), an optional note under them and a link to the pattern's help page,
// which opens in the browser. Grid numbers are written as spin boxes write
// them; an error of the pattern shows in place of the name.
class SequencePatternPreview : public QLabel
{
    Q_OBJECT

public:
    explicit SequencePatternPreview(QWidget *parent = nullptr);

    void setNote(const QString &note) { m_note = note; }
    // config gives the user-data texts a pattern may name; may be null.
    void showNames(const QString &pattern, int columns, int rows, int states, const SfgConfigObject *config = nullptr);

private:
    QString m_note;
};
