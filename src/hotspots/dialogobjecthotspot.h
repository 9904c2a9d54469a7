#pragma once

#include "foundation/widgets/bwdialog.h"
#include "hotspots/hotspotrecords.h"
#include "hotspots/hotspotstorage.h"

#include <QItemSelection>
#include <QMessageBox>
#include <QPointer>

#include <memory>

class BwImage;
class BwObjectImageViewer;
class BwObjectProject;
class HotspotImageWidget;
class HotspotModel;
class HotspotPainter;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QScrollArea;
class QSpinBox;
class QSplitter;
class QTableView;
class QToolButton;
class SfgConfigObjectHotspots;
class UntouchedCrop;

// The "Hotspots" window: area hotspots painted into one mask per picture,
// point and polygon hotspots placed on the pictures, and a table of all of
// them. It works on copies: the project's hotspots node is rewritten only on
// OK, while a picture's mask file is written whenever the painter leaves it.
// Closing it any other way (Cancel, Escape, the window's close, its main
// window closing) asks first when there are edits that OK would write; Enter
// finishes a field and never closes the editor.
class DialogObjectHotspot : public BwDialog
{
    Q_OBJECT

public:
    DialogObjectHotspot(BwObjectProject *project, QWidget *parent);
    ~DialogObjectHotspot() override;

    HotspotRecords &records() { return m_records; }
    BwPointHotspot *currentPointHotspot() const;
    BwPolyHotspot *currentPolyHotspot() const;
    HotspotPainter *painter() const { return m_painter; }
    HotspotImageWidget *view() const { return m_view; }
    BwObjectImageViewer *viewer() const { return m_viewer; }
    HotspotModel *model() const { return m_model; }
    // Grid index of the picture whose mask is in the painter; -1 for none.
    int shownPicture() const { return m_shownPicture; }
    int getReuseFlag() const;
    // True when OK would change the project: records or switches other than
    // those loaded, or painting on the shown picture not yet written.
    bool hasUnconfirmedEdits();

    // For the table model: show an edited value in the fields of the tabs.
    void showPointField(int column, const QString &text);
    void showAreaField(int column, int number, const QString &text);
    int chosenAreaEntry() const;
    // The warning for an id that is empty or another hotspot's.
    void warnIdNotFree();

signals:
    void setLabelsEnabled(bool enabled);
    void hotspotDeleted();

public slots:
    void accept() override;
    // Asks about unconfirmed edits: Save writes them back as OK does,
    // Discard closes, Cancel keeps the editor open.
    void reject() override;
    void updateDataToUI() override;
    void updateUIToData() override;

    // Area hotspots.
    void saveCurrentHotspot();
    void setCurrentImage(int entry);
    void addHotspot(int number = 0);
    void setActiveHotspot(int number);
    void cbHotspotIdChanged(int entry);
    void updateHotspotFields();
    void updateHotspotCombobox();
    void deleteHotspot(int number);
    void deleteAreaHSClicked();
    void areaHotspotEnable();
    void areaHotspotEditingFinished();
    void reuseChanged();
    void toolSelected(int id);
    void setEraseMode(bool on);
    void cbZoomChanged(int index);
    void hotspotPainterKeyPressed(QKeyEvent *event);

    // Point and polygon hotspots.
    void addPointHSClicked();
    void addPolyHSClicked();
    void addPointHSWithId(const QString &id);
    void addPointHotspot();
    void addPolyHotspot();
    void updatePointDataToUI();
    void updatePointUIToData();
    void checkId();
    void slotHSListClicked(QListWidgetItem *current, QListWidgetItem *previous);
    void slotCurrentHotspotChanged();
    void deletePointPolyHSClicked();
    void hotspotListSelectionChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void deleteHotspots();
    void showHSContextMenu(const QPoint &position);
    void slotShowPointHsHints();

    // The point view's picture, zoom and navigation.
    void slotColumnChanged(int step);
    void slotRowChanged(int step);
    void slotStateChanged(int step);
    void slotColumnRowStateChanged(int value);
    void slotZoomChanged(int index);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoom100();
    void slotTimer();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    HotspotStorage::AreaSwitches areaSwitches() const;
    // What OK would write into the hotspots node, as text.
    QString recordsText() const;
    QWidget *createPointGroup();
    QWidget *createAreaPage();
    QWidget *createListGroup();
    QToolButton *toolButton(const QString &icon, const QString &toolTip);
    QSpinBox *gridSpinBox(const QString &label, int count, QHBoxLayout *row, const char *name);

    // Area id box entry and active area.
    int activeArea() const;
    void setAreaFields(const HotspotItem &item);
    void takeAreaFields(HotspotItem *item) const;
    // Loads a grid slot's picture into the painter; false after "Out of memory!".
    bool showPicture(int gridIndex);
    void outOfMemory();
    void chooseFirstAreaZoom();

    void addPointOrPoly(bool point, const QString &id, bool makeCurrent);
    QListWidgetItem *addListEntry(int kind, const QString &id, const QString &title = QString());
    void renewListEntries(int kind, const QString &oldId, const QString &id, const QString &title);
    void removeListEntries(int kind, const QString &id);
    void setImageWithProgress();
    void setZoomToFit();
    QMessageBox::StandardButton ask(const QString &title, const QString &text);
    void warn(const QString &title, const QString &text);

    BwObjectProject *m_project;
    SfgConfigObjectHotspots *m_hotspotsNode;
    HotspotRecords m_records;

    // Area page.
    QCheckBox *m_enableBox = nullptr;
    QLabel *m_reuseLabel = nullptr;
    QCheckBox *m_reuseColumns = nullptr;
    QCheckBox *m_reuseRows = nullptr;
    QCheckBox *m_reuseStates = nullptr;
    QGroupBox *m_areaGroup = nullptr;
    QComboBox *m_areaIdBox = nullptr;
    QToolButton *m_areaAddButton = nullptr;
    QToolButton *m_areaDeleteButton = nullptr;
    QLineEdit *m_areaTitle = nullptr;
    QLineEdit *m_areaUrl = nullptr;
    QLineEdit *m_areaTarget = nullptr;
    QComboBox *m_imageBox = nullptr;
    QButtonGroup *m_toolGroup = nullptr;
    QToolButton *m_eraseButton = nullptr;
    QComboBox *m_areaZoomBox = nullptr;
    QScrollArea *m_painterScroll = nullptr;
    HotspotPainter *m_painter = nullptr;

    // Point and polygon page.
    QLabel *m_hintsLabel = nullptr;
    QCheckBox *m_hintColumns = nullptr;
    QCheckBox *m_hintRows = nullptr;
    QSpinBox *m_columnSpin = nullptr;
    QSpinBox *m_rowSpin = nullptr;
    QSpinBox *m_stateSpin = nullptr;
    QComboBox *m_pointZoomBox = nullptr;
    QLineEdit *m_idEdit = nullptr;
    QLabel *m_skinIdLabel = nullptr;
    QLineEdit *m_skinIdEdit = nullptr;
    QCheckBox *m_reuseInColumns = nullptr;
    QCheckBox *m_reuseInRows = nullptr;
    QCheckBox *m_reuseForState = nullptr;
    QLineEdit *m_titleEdit = nullptr;
    QLineEdit *m_urlEdit = nullptr;
    QLineEdit *m_targetEdit = nullptr;
    QSplitter *m_splitter = nullptr;
    BwObjectImageViewer *m_viewer = nullptr;
    HotspotImageWidget *m_view = nullptr;
    QListWidget *m_hsList = nullptr;
    QToolButton *m_deleteHsButton = nullptr;

    // List page.
    QTableView *m_table = nullptr;
    HotspotModel *m_model = nullptr;
    QToolButton *m_deleteSelectedButton = nullptr;

    BwImage *m_viewImage = nullptr;
    // The editor edits no crop: the one set on loading goes again on closing.
    std::unique_ptr<UntouchedCrop> m_untouchedCrop;
    int m_areaTool = 0;
    int m_shownPicture = -1;
    // The shown mask came from a file of the wrong size or one that could
    // not be read: it is written back only after painting.
    bool m_maskFromBadFile = false;
    bool m_reloadPending = false;
    bool m_fitPending = false;
    bool m_timerBusy = false;
    bool m_closing = false;
    // recordsText() as loaded, to tell unconfirmed edits.
    QString m_loadedText;
};
