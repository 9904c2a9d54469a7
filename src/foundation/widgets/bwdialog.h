#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include "foundation/widgets/bwdialogupdate.h"

class BwColorButton;
class BwFileLineEdit;
class BwTagsWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSpinBox;

// Dialog base: row builders that put a labelled widget on a new grid row and
// bind it to a Qt property of a data object, two-way copying between widgets
// and properties, and the window geometry kept in the settings.
class BwDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BwDialog(QWidget *parent = nullptr);
    ~BwDialog() override;

    QLabel *addLabel(QGridLayout *layout, const QString &text);
    QCheckBox *addCheckBoxNoLabel(QGridLayout *layout, const QString &text, QObject *object,
                                  const QByteArray &property);
    QCheckBox *addCheckBox(QGridLayout *layout, const QString &label, const QString &text,
                           QObject *object, const QByteArray &property);
    QSpinBox *addSpin(QGridLayout *layout, const QString &label, int min, int max, QObject *object,
                      const QByteArray &property, const QString &unit);
    QSpinBox *addSliderSpin(QGridLayout *layout, const QString &label, int min, int max,
                            QObject *object, const QByteArray &property,
                            const QString &lowText, const QString &highText);
    QDoubleSpinBox *addDoubleSpin(QGridLayout *layout, const QString &label, double min, double max,
                                  QObject *object, const QByteArray &property, int decimals,
                                  const QString &unit);
    QComboBox *addComboBox(QGridLayout *layout, const QString &label, QObject *object,
                           const QByteArray &property);
    QLineEdit *addLineEdit(QGridLayout *layout, const QString &label, QObject *object,
                           const QByteArray &property);
    BwFileLineEdit *addLineEditFile(QGridLayout *layout, const QString &label, QObject *object,
                                    const QByteArray &property, const QString &caption,
                                    const QString &filter, const QString &basePath, bool open);
    BwFileLineEdit *addLineEditPath(QGridLayout *layout, const QString &label, QObject *object,
                                    const QByteArray &property, const QString &caption,
                                    const QString &basePath);
    QDateEdit *addDateEdit(QGridLayout *layout, const QString &label, QObject *object,
                           const QByteArray &property);
    BwColorButton *addColorButton(QGridLayout *layout, const QString &label, QObject *object,
                                  const QByteArray &property);
    BwTagsWidget *addTagsWidget(QGridLayout *layout, const QString &label, QObject *object,
                                const QByteArray &property);
    void addWidget(QGridLayout *layout, const QString &label, QWidget *widget, QObject *object,
                   const QByteArray &property);
    void addWidgetHLayout(QGridLayout *layout, const QString &label, QWidget *widget,
                          QObject *object, const QByteArray &property);

    // Label in column 0 of the row; an empty text places none.
    void addLocalLabel(const QString &text, QGridLayout *layout, int row);
    BwDialogUpdate *registerUpdateWidget(QObject *widget, QObject *object, const QByteArray &property);
    // Rebinds every binding of one data object to another.
    void replaceRegisteredObject(QObject *from, QObject *to);

public slots:
    void linkActivated(const QString &link);
    void loadSettings(const QString &dialogNameSettings);
    void saveSettings();
    virtual void updateDataToUI();
    virtual void updateUIToData();
    // A dialog that deletes itself on close goes only once done() has
    // returned: the slots on accepted(), rejected() and finished() may let
    // events run (a progress window does) while the dialog is still needed
    // for the signals after them.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent *event) override;

    // Cell span of the line-edit, file, folder and tags rows.
    int m_rowSpan = 1;
    int m_columnSpan = 1;
    // Set while the widgets and the data are copied either way.
    bool m_updating = false;
    QString m_settingsName;
    // What the most recent rows made, for a subclass to use right after.
    QLabel *m_lastLabel = nullptr;
    QLabel *m_lastUnitLabel = nullptr;
    QHBoxLayout *m_lastRowBox = nullptr;

private:
    int beginRow(QGridLayout *layout, const QString &label);
    QHBoxLayout *addRowBox(QGridLayout *layout, int row, int rowSpan, int columnSpan);
    // Widget, unit label when the unit is not empty, and a stretch in a box.
    void addBoxRow(QGridLayout *layout, const QString &label, QWidget *widget, const QString &unit,
                   QObject *object, const QByteArray &property);
    // Widget cell spanning the dialog's row and column span.
    void addSpanRow(QGridLayout *layout, const QString &label, QWidget *widget, QObject *object,
                    const QByteArray &property);
    BwFileLineEdit *addFileRow(QGridLayout *layout, const QString &label, QObject *object,
                               const QByteArray &property, const QString &caption,
                               const QString &basePath);

    QList<BwDialogUpdate *> m_bindings;
};
