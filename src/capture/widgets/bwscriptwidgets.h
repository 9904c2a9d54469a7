/*
 * Declares the control classes a turntable script can put on a panel, with the properties, slots
 * and signals their script wrappers expose. BwScriptWidget holds what they share: the host, the
 * script object used as `this` in handlers, and the owned Qt widget. Each subclass adds a typed
 * pointer to that widget, property accessors that reach it through bwOnGuiThread, and QJSValue
 * fields for script handlers. Every handler property, and the combo box's currentValue, has a
 * lower-case twin bound to the same accessors.
 */
#pragma once

#include <QJSValue>
#include <QObject>
#include <QVariant>

#include <functional>

class BwTurntableControl;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

// A control a turntable script put on one of its panels. Owns its Qt
// widget, which lives on the window's thread: the script's thread reaches
// it through bwOnGuiThread. Callbacks run on the script's thread with the
// widget's own script object as `this`.
class BwScriptWidget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled)
    Q_PROPERTY(bool visible READ visible WRITE setVisible)

public:
    explicit BwScriptWidget(BwTurntableControl *host);
    ~BwScriptWidget() override;

    // Returns the widget handed to own(); BwScriptUI::addToGridLayout treats a null result as a
    // row break.
    virtual QWidget *getQWidget() const = 0;
    // The base versions go through bwOnGuiThread and back the enabled and visible properties.
    virtual bool enabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool visible() const;
    virtual void setVisible(bool visible);

    // Called by BwScriptUI::add once the wrapper exists; call() then passes it to handlers as
    // `this`.
    void setScriptObject(const QJSValue &self) { m_self = self; }
    // The text of a script, translated in the context "TurntableScript".
    static QString translated(const QString &text);

protected:
    // Calls the function callback gives (when it is one) with args, on the
    // script's thread. Called on the widget's thread; args are plain values.
    void call(std::function<QJSValue()> callback, const QJSValueList &args = {});
    // Takes ownership of the widget.
    void own(QWidget *widget);

    // Posts and runs script handlers and supplies the script engine.
    BwTurntableControl *m_host;
    // Empty until setScriptObject.
    QJSValue m_self;

private:
    // Set by own() and deleted by the destructor.
    QWidget *m_widget = nullptr;
};

class BwScriptLabel : public BwScriptWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    // The text is translated here only; setText takes later texts as given.
    BwScriptLabel(BwTurntableControl *host, const QString &text);
    QWidget *getQWidget() const override;
    QString text() const;
    void setText(const QString &text);

private:
    QLabel *m_label;
};

class BwScriptButton : public BwScriptWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked)
    Q_PROPERTY(bool down READ isDown WRITE setDown)
    Q_PROPERTY(QJSValue onClick READ onClick WRITE setOnClick)
    Q_PROPERTY(QJSValue onclick READ onClick WRITE setOnClick)
    Q_PROPERTY(QJSValue onMouseDown READ onMouseDown WRITE setOnMouseDown)
    Q_PROPERTY(QJSValue onmousedown READ onMouseDown WRITE setOnMouseDown)
    Q_PROPERTY(QJSValue onMouseUp READ onMouseUp WRITE setOnMouseUp)
    Q_PROPERTY(QJSValue onmouseup READ onMouseUp WRITE setOnMouseUp)

public:
    BwScriptButton(BwTurntableControl *host, const QString &text);
    QWidget *getQWidget() const override;
    QString text() const;
    void setText(const QString &text);
    bool isCheckable() const;
    void setCheckable(bool checkable);
    bool isChecked() const;
    void setChecked(bool checked);
    bool isDown() const;
    void setDown(bool down);
    // Handlers are stored values read when a posted call runs, so a new one applies from the next
    // event.
    QJSValue onClick() const { return m_onClick; }
    void setOnClick(const QJSValue &f) { m_onClick = f; }
    QJSValue onMouseDown() const { return m_onMouseDown; }
    void setOnMouseDown(const QJSValue &f) { m_onMouseDown = f; }
    QJSValue onMouseUp() const { return m_onMouseUp; }
    void setOnMouseUp(const QJSValue &f) { m_onMouseUp = f; }

public slots:
    // A script-callable way to emit clicked without calling onClick.
    void doClick();

signals:
    // Emitted on each real click of the Qt button and by doClick.
    void clicked();

private:
    QPushButton *m_button;
    QJSValue m_onClick;
    QJSValue m_onMouseDown;
    QJSValue m_onMouseUp;
};

class BwScriptCheckBox : public BwScriptWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(QJSValue checked READ checked WRITE setChecked)
    Q_PROPERTY(QJSValue onChange READ onChange WRITE setOnChange)
    Q_PROPERTY(QJSValue onchange READ onChange WRITE setOnChange)

public:
    BwScriptCheckBox(BwTurntableControl *host, const QString &text);
    QWidget *getQWidget() const override;
    QString text() const;
    void setText(const QString &text);
    // A QJSValue so the setter can take any script value and apply its truthiness.
    QJSValue checked() const;
    void setChecked(const QJSValue &checked);
    QJSValue onChange() const { return m_onChange; }
    void setOnChange(const QJSValue &f) { m_onChange = f; }

public slots:
    void doChange();

signals:
    // Emitted on each Qt state change and by doChange.
    void changed();

private:
    QCheckBox *m_checkBox;
    QJSValue m_onChange;
};

class BwScriptComboBox : public BwScriptWidget
{
    Q_OBJECT
    Q_PROPERTY(QVariant currentValue READ currentValue WRITE setCurrentValue)
    Q_PROPERTY(QVariant currentvalue READ currentValue WRITE setCurrentValue)
    Q_PROPERTY(QJSValue onChange READ onChange WRITE setOnChange)
    Q_PROPERTY(QJSValue onchange READ onChange WRITE setOnChange)

public:
    explicit BwScriptComboBox(BwTurntableControl *host);
    QWidget *getQWidget() const override;
    // Gives subclasses such as BwScriptPortComboBox the Qt combo box itself.
    QComboBox *comboBox() const { return m_comboBox; }
    QVariant currentValue() const;
    QJSValue onChange() const { return m_onChange; }
    void setOnChange(const QJSValue &f) { m_onChange = f; }

public slots:
    // Virtual so BwScriptPortComboBox can ignore script additions.
    virtual void addItem(const QString &text, const QVariant &value);
    // Selects the last item of that value; nothing when there is none.
    void setCurrentValue(const QVariant &value);
    int currentIndex() const;
    int count() const;
    // An index of -1 clears the selection, as in QComboBox.
    void setCurrentIndex(int index);

signals:
    void changed();

protected:
    // Adds an item with its text untranslated; the value is stripped of script objects first.
    void appendItem(const QString &text, const QVariant &value);

private:
    QComboBox *m_comboBox;
    QJSValue m_onChange;
};

class BwScriptSpinBox : public BwScriptWidget
{
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(QJSValue onChange READ onChange WRITE setOnChange)
    Q_PROPERTY(QJSValue onchange READ onChange WRITE setOnChange)

public:
    // QSpinBox::setRange keeps the value within minimum and maximum.
    BwScriptSpinBox(BwTurntableControl *host, int minimum, int maximum);
    QWidget *getQWidget() const override;
    int value() const;
    void setValue(int value);
    QString suffix() const;
    void setSuffix(const QString &suffix);
    QJSValue onChange() const { return m_onChange; }
    void setOnChange(const QJSValue &f) { m_onChange = f; }

signals:
    void changed();

private:
    QSpinBox *m_spinBox;
    QJSValue m_onChange;
};

// Like BwScriptSpinBox, but with double values and a chosen number of decimals.
class BwScriptDoubleSpinBox : public BwScriptWidget
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(QString suffix READ suffix WRITE setSuffix)
    Q_PROPERTY(QJSValue onChange READ onChange WRITE setOnChange)
    Q_PROPERTY(QJSValue onchange READ onChange WRITE setOnChange)

public:
    // precision is the box's number of decimals, applied before the range.
    BwScriptDoubleSpinBox(BwTurntableControl *host, double minimum, double maximum, int precision);
    QWidget *getQWidget() const override;
    double value() const;
    void setValue(double value);
    QString suffix() const;
    void setSuffix(const QString &suffix);
    QJSValue onChange() const { return m_onChange; }
    void setOnChange(const QJSValue &f) { m_onChange = f; }

signals:
    void changed();

private:
    QDoubleSpinBox *m_spinBox;
    QJSValue m_onChange;
};
