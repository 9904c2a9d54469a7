#pragma once

#include "skin/skinconfigmaps.h"
#include "skin/skinelement.h"
#include "skin/skinelementaction.h"
#include "skin/skinelementmodifier.h"
#include "skin/skinsound.h"
#include "skineditor/skinpropertypanel.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <functional>

class ActionsTable;
class BwAnchorWidget;
class BwColorButton;
class CollapseHeader;
class ImageLabel;
class ModifiersTable;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;
class QSpinBox;
class QTextEdit;
class QToolButton;
class QVBoxLayout;
class Skin;
class SkinModel2;

// The skin editor's property panel: a column of collapsible groups showing
// the canvas settings, the active sound or the values of the selected
// elements. It never changes the skin: every edit leaves as a signal that
// the window turns into an undo command.
class SkinProperties : public SkinPropertyPanel
{
    Q_OBJECT

public:
    enum Group {
        GroupCanvas,
        GroupMargins,
        GroupPosition,
        GroupAppearance,
        GroupContainer,
        GroupRectangle,
        GroupText,
        GroupImage,
        GroupSvg,
        GroupSwf,
        GroupExternal,
        GroupHotspot,
        GroupMarker,
        GroupAdvanced,
        GroupSound,
        GroupActions,
        GroupModifiers,
        GroupCount
    };

    SkinProperties(SkinModel2 *model, QWidget *window);
    ~SkinProperties() override;

    // The panel of an editor window, for DialogSkin2::setPropertyPanelFactory.
    static SkinPropertyPanel *create(SkinModel2 *model, QWidget *window);

    // Group masks: the groups and rows that apply to an element kind.
    static int getPropertiesForElement(SkinElement *element);
    static int getPropertiesForSound() { return 0x100000; }

    // Display names of the skin keywords; empty for a value without one.
    static QString getActionTypeString(SkinElementActionType type);
    static QString getActionSourceString(SkinElementActionSource source);
    static QString getModifierTypeString(SkinElementModifierType type);
    static QString getModifierSourceString(SkinElementModifierSource source);
    static bool hasActionElementTarget(SkinElementActionType type);
    static bool hasActionSoundTarget(SkinElementActionType type);

    void blockAllSignals(bool block);
    void updateDataToUI();
    QList<SkinElementAction *> getSelectedActions() const override;
    QList<SkinElementModifier *> getSelectedModifiers() const override;
    bool inSoloMode() const override { return m_solo; }
    void readSettings();
    void writeSettings();

    CollapseHeader *header(Group group) const { return m_headers.at(group); }
    ActionsTable *actionsTable() const { return m_actionsTable; }
    ModifiersTable *modifiersTable() const { return m_modifiersTable; }

public slots:
    void slotUpdateProperties() override;
    void setSoloMode(bool on) override;
    void slotShowActions() override;
    void slotShowModifiers() override;

private slots:
    void slotPropertyModified();
    void changeImage();
    void clearImage();
    void convertToButton();
    void expandTextEdit();
    void slotBackgroundEnabled();
    void slotRectangleBorder();
    void slotPropertiesHeaderToggled(bool open);
    void slotToggleAllOpen(bool open);
    void slotEmitToggleSoloMode(bool on);

private:
    // One element value shown in a field and sent as one property edit.
    struct Field
    {
        QWidget *widget = nullptr;
        PropertiesElements property = PropId;
        std::function<bool(SkinElement *)> has;            // the kind has the value
        std::function<QVariant(SkinElement *)> read;
        std::function<SkinElement *(Skin *)> makeSource;    // temporary element holding the field's value
        QVariant neutral;                                   // shown for a kind without the value
    };
    // The three pictures an element may have.
    enum Look { LookNormal, LookOver, LookActive, LookCount };
    struct PictureRow
    {
        ImageLabel *label = nullptr;
        QToolButton *change = nullptr;
        QToolButton *remove = nullptr;
        Look look = LookNormal;
        bool svg = false;
    };

    void buildGeneralGroups();
    void buildKindGroups();
    void buildFields();
    void connectTables();
    // Registers a value widget: its change goes to slotPropertyModified.
    template<typename W>
    W *watch(W *widget, const char *name)
    {
        watchWidget(widget, name);
        return widget;
    }
    void watchWidget(QWidget *widget, const char *name);
    QSpinBox *spin(int min, int max, int step, const char *name);
    QDoubleSpinBox *doubleSpin(double min, double max, int decimals, double step, const char *name);
    QCheckBox *check(const QString &text, const char *name);
    // A value held in a member of kind K, edited on a new K.
    template<typename K, typename V>
    void addMemberField(QWidget *widget, PropertiesElements property, V K::*value, const QVariant &neutral);
    PictureRow pictureRow(QGridLayout *grid, int row, const QString &label, Look look, bool svg, bool removable,
                          QLabel **rowLabel, QWidget **rowBox);

    int selectionMask() const;
    void applyMask(int mask, bool noElement);
    void fillCloneIds();
    void fillElementFields();
    static void showValue(QWidget *widget, const QVariant &value, bool common);
    QVariant fieldValue(QWidget *widget) const;
    const Field *fieldFor(QObject *widget) const;
    void setPicture(const PictureRow &row, const QImage &image);
    const PictureRow *pictureRowFor(QObject *button) const;
    void modifySound(QObject *sender);
    void modifyCanvas(QObject *sender);

    QWidget *m_window;
    QString m_lastPath;
    bool m_solo = false;
    int m_mask = 0;         // last applied, with bit 30 set while no element is selected
    QImage m_workImage[LookCount];
    QByteArray m_workData[LookCount];

    QVBoxLayout *m_column = nullptr;
    QList<CollapseHeader *> m_headers;  // every group, in group order
    QList<QWidget *> m_bodies;
    QList<QGridLayout *> m_grids;
    QList<CollapseHeader *> m_headerList;   // every group but Sound
    QList<QWidget *> m_valueWidgets;
    QVector<Field> m_fields;
    QVector<PictureRow> m_pictureRows;
    ActionsTable *m_actionsTable = nullptr;
    ModifiersTable *m_modifiersTable = nullptr;

    // Canvas and margins.
    QSpinBox *m_canvasWidth = nullptr;
    QSpinBox *m_canvasHeight = nullptr;
    QSpinBox *m_canvasGrid = nullptr;
    QSpinBox *m_marginTop = nullptr;
    QSpinBox *m_marginLeft = nullptr;
    QSpinBox *m_marginRight = nullptr;
    QSpinBox *m_marginBottom = nullptr;
    // Position.
    QLineEdit *m_id = nullptr;
    QLabel *m_idWarning = nullptr;
    QSpinBox *m_x = nullptr;
    QSpinBox *m_y = nullptr;
    BwAnchorWidget *m_anchor = nullptr;
    QSpinBox *m_width = nullptr;
    QSpinBox *m_height = nullptr;
    QList<QWidget *> m_sizeRows;
    // Appearance.
    QDoubleSpinBox *m_scaleX = nullptr;
    QDoubleSpinBox *m_scaleY = nullptr;
    BwAnchorWidget *m_center = nullptr;
    QDoubleSpinBox *m_angle = nullptr;
    QCheckBox *m_visible = nullptr;
    QDoubleSpinBox *m_alpha = nullptr;
    QCheckBox *m_handCursor = nullptr;
    // Advanced.
    QLineEdit *m_hotspotProxy = nullptr;
    QCheckBox *m_notInFlash = nullptr;
    QCheckBox *m_notInHtml5 = nullptr;
    // Sound.
    QLineEdit *m_soundId = nullptr;
    QDoubleSpinBox *m_soundLevel = nullptr;
    QSpinBox *m_soundLoop = nullptr;
    QCheckBox *m_soundFirstFrame = nullptr;
    // Container.
    QCheckBox *m_masking = nullptr;
    // Rectangle.
    QCheckBox *m_backgroundEnabled = nullptr;
    QLabel *m_backgroundColorLabel = nullptr;
    BwColorButton *m_backgroundColor = nullptr;
    QSpinBox *m_borderWidth = nullptr;
    QLabel *m_borderRadiusLabel = nullptr;
    QSpinBox *m_borderRadius = nullptr;
    QLabel *m_borderColorLabel = nullptr;
    BwColorButton *m_borderColor = nullptr;
    // Text.
    QTextEdit *m_text = nullptr;
    BwColorButton *m_textColor = nullptr;
    QComboBox *m_textAlign = nullptr;
    QCheckBox *m_wordWrap = nullptr;
    QCheckBox *m_autoSize = nullptr;
    QCheckBox *m_scrollbar = nullptr;
    QCheckBox *m_textExecute = nullptr;
    // Image.
    QLabel *m_imageLabel = nullptr;
    QToolButton *m_convertToButton = nullptr;
    QList<QWidget *> m_buttonRows;
    QCheckBox *m_imageFirstFrame = nullptr;
    QComboBox *m_imageFormat = nullptr;
    QSpinBox *m_quality = nullptr;
    QList<QWidget *> m_qualityRow;
    QSlider *m_qualitySlider = nullptr;
    // SVG, SWF, external, hotspot template, marker.
    QCheckBox *m_svgFirstFrame = nullptr;
    ImageLabel *m_swf = nullptr;
    QToolButton *m_swfChange = nullptr;
    QCheckBox *m_swfFirstFrame = nullptr;
    QCheckBox *m_swfUnloadOnHide = nullptr;
    QLineEdit *m_url = nullptr;
    QCheckBox *m_externalUnloadOnHide = nullptr;
    QCheckBox *m_distort = nullptr;
    QDoubleSpinBox *m_distortDistance = nullptr;
    QComboBox *m_nodeId = nullptr;
    QComboBox *m_normalCloneId = nullptr;
    QComboBox *m_activeCloneId = nullptr;
};
