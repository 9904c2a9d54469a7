/*
 * Declares the node for one skin element record: a Q_PROPERTY for each stored value, backed by
 * getter and setter pairs from the SLM_* macros, plus three owned lists of child records. The Qt
 * meta-object system can then read and write every listed value by name. The element's type is
 * kept apart as an enum converted through elementTypeMap. The constructor fills the child lists,
 * the destructor empties them, and the addChild* methods grow the tree afterwards.
 */
#pragma once

#include "foundation/bwconfignode.h"
#include "skin/skinconfigmaps.h"
#include "skin/slmconfigproperty.h"

#include <QVector>

// Forward declarations suffice because this header holds only pointers to these types; the source
// file includes their headers to build them.
class SlmConfigSkinElementAction;
class SlmConfigSkinElementModifier;

// The <element> record of one skin element (or the <elements> record of
// the tree's root). Building a node builds the nodes of its whole subtree.
class SlmConfigSkinElement : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QString id READ id WRITE setId)
    Q_PROPERTY(int x READ x WRITE setX)
    Q_PROPERTY(int y READ y WRITE setY)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)
    Q_PROPERTY(int anchor READ anchor WRITE setAnchor)
    Q_PROPERTY(bool visible READ visible WRITE setVisible)
    Q_PROPERTY(float alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(float angle READ angle WRITE setAngle)
    Q_PROPERTY(float scaleX READ scaleX WRITE setScaleX)
    Q_PROPERTY(float scaleY READ scaleY WRITE setScaleY)
    Q_PROPERTY(int center READ center WRITE setCenter)
    Q_PROPERTY(QString imageNormal READ imageNormal WRITE setImageNormal)
    Q_PROPERTY(QString imageOver READ imageOver WRITE setImageOver)
    Q_PROPERTY(QString imageActive READ imageActive WRITE setImageActive)
    Q_PROPERTY(int imageFormat READ imageFormat WRITE setImageFormat)
    Q_PROPERTY(int quality READ quality WRITE setQuality)
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int textAlign READ textAlign WRITE setTextAlign)
    Q_PROPERTY(int borderWidth READ borderWidth WRITE setBorderWidth)
    Q_PROPERTY(int borderRadius READ borderRadius WRITE setBorderRadius)
    Q_PROPERTY(bool distort READ distort WRITE setDistort)
    Q_PROPERTY(float distortDistance READ distortDistance WRITE setDistortDistance)
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    Q_PROPERTY(bool backgroundEnabled READ backgroundEnabled WRITE setBackgroundEnabled)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(bool textExec READ textExec WRITE setTextExec)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
    Q_PROPERTY(bool wordWrap READ wordWrap WRITE setWordWrap)
    Q_PROPERTY(bool scrollBar READ scrollBar WRITE setScrollBar)
    Q_PROPERTY(bool firstFrame READ firstFrame WRITE setFirstFrame)
    Q_PROPERTY(QString hotspotProxy READ hotspotProxy WRITE setHotspotProxy)
    Q_PROPERTY(bool handCursor READ handCursor WRITE setHandCursor)
    Q_PROPERTY(bool unloadOnHide READ unloadOnHide WRITE setUnloadOnHide)
    Q_PROPERTY(bool mask READ mask WRITE setMask)
    Q_PROPERTY(QString url READ url WRITE setUrl)
    Q_PROPERTY(QString normalCloneId READ normalCloneId WRITE setNormalCloneId)
    Q_PROPERTY(QString activeCloneId READ activeCloneId WRITE setActiveCloneId)
    Q_PROPERTY(QString nodeId READ nodeId WRITE setNodeId)
    Q_PROPERTY(bool notInFlash READ notInFlash WRITE setNotInFlash)
    Q_PROPERTY(bool notInHTML5 READ notInHTML5 WRITE setNotInHTML5)
    Q_PROPERTY(bool guiHide READ guiHide WRITE setGuiHide)
    Q_PROPERTY(bool guiTreeClose READ guiTreeClose WRITE setGuiTreeClose)
    Q_PROPERTY(bool guiLock READ guiLock WRITE setGuiLock)

public:
    // Reads the record as it stands and builds nodes for all child records without changing the
    // DOM.
    explicit SlmConfigSkinElement(const QDomNode &node);
    // Frees the child nodes recursively through deleteCfgChilds; their DOM elements stay in the
    // document.
    ~SlmConfigSkinElement() override;

    // Deletes and clears all three lists. createCfgChilds appends to the lists from the current
    // DOM, so running it without this first would leave duplicate nodes.
    void deleteCfgChilds() override;
    void createCfgChilds() override;

    // New empty child records, appended as the last child of this record.
    SlmConfigSkinElement *addChildElement();
    // Each returns a node owned by the matching list; the new record holds no values, so every
    // getter on it reads its default.
    SlmConfigSkinElementAction *addChildAction();
    SlmConfigSkinElementModifier *addChildModifier();

    // "type" through elementTypeMap (0 when missing or unknown).
    SkinElementType elementType() const;
    // Writes the keyword that elementTypeMap gives for type under the type key.
    void setElementType(SkinElementType type);

    // Keys are lower-case and do not always match the property name: imageNormal uses image and
    // textExec uses textexecute. Defaults apply only while the key is absent, so a new record
    // reads center 4, quality 90 and visible true, and its string properties read empty.
    SLM_STRING(id, setId, "id")
    SLM_INT(x, setX, "x", 0)
    SLM_INT(y, setY, "y", 0)
    SLM_INT(width, setWidth, "width", 0)
    SLM_INT(height, setHeight, "height", 0)
    SLM_INT(anchor, setAnchor, "anchor", 0)
    SLM_BOOL(visible, setVisible, "visible", true)
    SLM_FLOAT(alpha, setAlpha, "alpha", 1.0)
    SLM_FLOAT(angle, setAngle, "angle", 0.0)
    SLM_FLOAT(scaleX, setScaleX, "scalex", 1.0)
    SLM_FLOAT(scaleY, setScaleY, "scaley", 1.0)
    SLM_INT(center, setCenter, "center", 4)
    SLM_STRING(imageNormal, setImageNormal, "image")
    SLM_STRING(imageOver, setImageOver, "imageover")
    SLM_STRING(imageActive, setImageActive, "imageactive")
    SLM_INT(imageFormat, setImageFormat, "imageformat", 0)
    SLM_INT(quality, setQuality, "quality", 90)
    SLM_STRING(text, setText, "text")
    SLM_INT(textAlign, setTextAlign, "textalign", 1)
    SLM_INT(borderWidth, setBorderWidth, "borderwidth", 0)
    SLM_INT(borderRadius, setBorderRadius, "borderradius", 0)
    SLM_BOOL(distort, setDistort, "distort", false)
    SLM_FLOAT(distortDistance, setDistortDistance, "distortdistance", 500.0)
    SLM_COLOR(borderColor, setBorderColor, "bordercolor", QColor(0, 0, 0))
    SLM_BOOL(backgroundEnabled, setBackgroundEnabled, "backgroundenabled", true)
    SLM_COLOR(backgroundColor, setBackgroundColor, "backgroundcolor", QColor(255, 255, 255))
    SLM_COLOR(textColor, setTextColor, "textcolor", QColor(0, 0, 0))
    SLM_BOOL(textExec, setTextExec, "textexecute", false)
    SLM_BOOL(autoSize, setAutoSize, "autosize", false)
    SLM_BOOL(wordWrap, setWordWrap, "wordwrap", false)
    SLM_BOOL(scrollBar, setScrollBar, "scrollbar", false)
    SLM_BOOL(firstFrame, setFirstFrame, "firstframe", false)
    SLM_STRING(hotspotProxy, setHotspotProxy, "hotspotproxy")
    SLM_BOOL(handCursor, setHandCursor, "handcursor", false)
    SLM_BOOL(unloadOnHide, setUnloadOnHide, "unloadonhide", true)
    SLM_BOOL(mask, setMask, "mask", false)
    SLM_STRING(url, setUrl, "url")
    SLM_STRING(normalCloneId, setNormalCloneId, "normalcloneid")
    SLM_STRING(activeCloneId, setActiveCloneId, "activecloneid")
    SLM_STRING(nodeId, setNodeId, "nodeid")
    SLM_BOOL(notInFlash, setNotInFlash, "notinflash", false)
    SLM_BOOL(notInHTML5, setNotInHTML5, "notinhtml5", false)
    SLM_BOOL(guiHide, setGuiHide, "guihide", false)
    SLM_BOOL(guiTreeClose, setGuiTreeClose, "guitreeclose", false)
    SLM_BOOL(guiLock, setGuiLock, "guilock", false)

    // Child records in document order, each kind in its own list; owned.
    QVector<SlmConfigSkinElement *> childElements;
    // Actions and modifiers are leaf nodes whose constructors build no children.
    QVector<SlmConfigSkinElementAction *> childActions;
    QVector<SlmConfigSkinElementModifier *> childModifiers;
};
