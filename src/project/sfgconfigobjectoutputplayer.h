/*
 * Common settings of the player outputs, layered on the output item: window size, preview, tiling,
 * zoom and centre, auto play, mouse, wheel and keyboard locks, image format, background and
 * hotspot export, each read by key with the default shown. The constructor adds the hotspot text
 * and hotspot style children after the base has made html and the level tiles. The destructor
 * removes them before the base destructor deletes the base children. preview is an enumeration
 * stored as a keyword by hand-written accessors, while autoPlay and imageScaling use the keyword
 * macro.
 */
#pragma once

#include "project/sfgconfigobjectoutputitem.h"
#include "project/sfgconfigvalues.h"
#include "project/sfgconfigobjectoutputplayerhotspottext.h"
#include "project/sfgconfigobjectoutputhotspotstyle.h"

// Base of the three player outputs: window, preview, zoom, auto play, mouse, wheel,
// keyboard, pictures and the look of hotspots.
class SfgConfigObjectOutputPlayer : public SfgConfigObjectOutputItem
{
    Q_OBJECT
    Q_PROPERTY(int windowWidth READ windowWidth WRITE setWindowWidth)
    Q_PROPERTY(int windowHeight READ windowHeight WRITE setWindowHeight)
    Q_PROPERTY(bool keepWindowAspectRatio READ keepWindowAspectRatio WRITE setKeepWindowAspectRatio)
    Q_PROPERTY(int preview READ preview WRITE setPreview)
    Q_PROPERTY(int previewResolution READ previewResolution WRITE setPreviewResolution)
    Q_PROPERTY(int previewQuality READ previewQuality WRITE setPreviewQuality)
    Q_PROPERTY(bool repeatLastImage READ repeatLastImage WRITE setRepeatLastImage)
    Q_PROPERTY(int tileWidth READ tileWidth WRITE setTileWidth)
    Q_PROPERTY(bool tileWidthAuto READ tileWidthAuto WRITE setTileWidthAuto)
    Q_PROPERTY(bool allowZoom READ allowZoom WRITE setAllowZoom)
    Q_PROPERTY(double zoomDefault READ zoomDefault WRITE setZoomDefault)
    Q_PROPERTY(double zoomMax READ zoomMax WRITE setZoomMax)
    Q_PROPERTY(double centerX READ centerX WRITE setCenterX)
    Q_PROPERTY(double centerY READ centerY WRITE setCenterY)
    Q_PROPERTY(int autoPlay READ autoPlay WRITE setAutoPlay)
    Q_PROPERTY(double autoPlaySpeed READ autoPlaySpeed WRITE setAutoPlaySpeed)
    Q_PROPERTY(double autoPlayDelay READ autoPlayDelay WRITE setAutoPlayDelay)
    Q_PROPERTY(bool massSimulation READ massSimulation WRITE setMassSimulation)
    Q_PROPERTY(int sensitivity READ sensitivity WRITE setSensitivity)
    Q_PROPERTY(bool locked READ locked WRITE setLocked)
    Q_PROPERTY(bool lockedWheel READ lockedWheel WRITE setLockedWheel)
    Q_PROPERTY(bool invertWheel READ invertWheel WRITE setInvertWheel)
    Q_PROPERTY(float speedWheel READ speedWheel WRITE setSpeedWheel)
    Q_PROPERTY(bool trapWheel READ trapWheel WRITE setTrapWheel)
    Q_PROPERTY(bool keyboardLocked READ keyboardLocked WRITE setKeyboardLocked)
    Q_PROPERTY(bool mouseLocked READ mouseLocked WRITE setMouseLocked)
    Q_PROPERTY(bool autoMoveMode READ autoMoveMode WRITE setAutoMoveMode)
    Q_PROPERTY(bool dblclickFullscreen READ dblclickFullscreen WRITE setDblclickFullscreen)
    Q_PROPERTY(int imageFormat READ imageFormat WRITE setImageFormat)
    Q_PROPERTY(QString imagePath READ imagePath WRITE setImagePath)
    Q_PROPERTY(bool preloadImages READ preloadImages WRITE setPreloadImages)
    Q_PROPERTY(bool background READ background WRITE setBackground)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(bool exportHotspots READ exportHotspots WRITE setExportHotspots)
    Q_PROPERTY(int imageScaling READ imageScaling WRITE setImageScaling)

public:
    // Calls this class's createCfgChilds after the base constructor has run, so both hotspot
    // children exist once construction ends.
    explicit SfgConfigObjectOutputPlayer(const QDomNode &node);

    // autoPlay reads as the "off" keyword when missing and as 0 for an unknown word; imageScaling
    // reads as "min" when missing and as 1 when unknown. Both setters write empty text for a value
    // their map lacks.
    SFG_INT_VALUE(windowWidth, setWindowWidth, "windowwidth", 640)
    SFG_INT_VALUE(windowHeight, setWindowHeight, "windowheight", 480)
    SFG_BOOL_VALUE(keepWindowAspectRatio, setKeepWindowAspectRatio, "keepwindowaspectratio", 1)
    SFG_INT_VALUE(previewResolution, setPreviewResolution, "previewresolution", 4)
    SFG_INT_VALUE(previewQuality, setPreviewQuality, "previewquality", 25)
    SFG_BOOL_VALUE(repeatLastImage, setRepeatLastImage, "repeatlastimage", 0)
    SFG_INT_VALUE(tileWidth, setTileWidth, "tilewidth", 0)
    SFG_BOOL_VALUE(tileWidthAuto, setTileWidthAuto, "tilewidthauto", 1)
    SFG_BOOL_VALUE(allowZoom, setAllowZoom, "allowzoom", 0)
    SFG_DOUBLE_VALUE(zoomDefault, setZoomDefault, "zoomdefault", 1.0)
    SFG_DOUBLE_VALUE(zoomMax, setZoomMax, "zoommax", 2.0)
    SFG_DOUBLE_VALUE(centerX, setCenterX, "centerx", 0.0)
    SFG_DOUBLE_VALUE(centerY, setCenterY, "centery", 0.0)
    SFG_ENUM_VALUE(QtvrAutoPlayType, autoPlay, setAutoPlay, "autoplay", qtvrAutoPlayTypeMap, "off", 0)
    SFG_DOUBLE_VALUE(autoPlaySpeed, setAutoPlaySpeed, "autoplayspeed", 1.0)
    SFG_DOUBLE_VALUE(autoPlayDelay, setAutoPlayDelay, "autoplaydelay", 5.0)
    SFG_BOOL_VALUE(massSimulation, setMassSimulation, "masssimulation", 1)
    SFG_INT_VALUE(sensitivity, setSensitivity, "sensitivity", 10)
    SFG_BOOL_VALUE(locked, setLocked, "locked", 0)
    SFG_BOOL_VALUE(lockedWheel, setLockedWheel, "lockedwheel", 0)
    SFG_BOOL_VALUE(invertWheel, setInvertWheel, "invertwheel", 0)
    SFG_FLOAT_VALUE(speedWheel, setSpeedWheel, "speedwheel", 1.0)
    SFG_BOOL_VALUE(trapWheel, setTrapWheel, "trapwheel", 1)
    SFG_BOOL_VALUE(keyboardLocked, setKeyboardLocked, "keyboardlocked", 0)
    SFG_BOOL_VALUE(mouseLocked, setMouseLocked, "mouselocked", 0)
    SFG_BOOL_VALUE(autoMoveMode, setAutoMoveMode, "automovemode", 1)
    SFG_BOOL_VALUE(dblclickFullscreen, setDblclickFullscreen, "dblclickfullscreen", 0)
    SFG_INT_VALUE(imageFormat, setImageFormat, "imageformat", 1)
    SFG_STRING_VALUE(imagePath, setImagePath, "imagepath", "images")
    SFG_BOOL_VALUE(preloadImages, setPreloadImages, "preloadimages", 1)
    SFG_BOOL_VALUE(background, setBackground, "background", 1)
    SFG_COLOR_VALUE(backgroundColor, setBackgroundColor, "backgroundcolor", QColor(255, 255, 255))
    SFG_BOOL_VALUE(exportHotspots, setExportHotspots, "exporthotspots", 1)
    SFG_ENUM_VALUE(HtmlScalingType, imageScaling, setImageScaling, "imagescaling", htmlScalingTypeMap, "min", 1)

    ~SfgConfigObjectOutputPlayer() override;

    // Builds just the two hotspot children; the base children come from the base constructor's own
    // call.
    void createCfgChilds() override;
    // Destroys just the hotspot children and leaves both pointers null; html and the level tiles
    // go in the base destructor.
    void deleteCfgChilds() override;

    // Exposed as an int property that writes through setPreview. Reads grayscale for an empty
    // element and none for a word outside the four keywords.
    PreviewType preview() const;
    // A value outside 0..3 writes nothing.
    void setPreview(int type);

    // Bound to the first hotspottext child element, which is appended empty when missing; null
    // after deleteCfgChilds.
    SfgConfigObjectOutputPlayerHotspotText *hotspotText = nullptr;
    // Bound to the first hotspotstyle child element in the same way.
    SfgConfigObjectOutputHotspotStyle *hotspotStyle = nullptr;
};
