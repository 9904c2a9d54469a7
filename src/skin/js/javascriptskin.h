#pragma once

#include <QByteArray>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class Skin;
class SkinElement;
class SkinElementAction;
class SkinElementButton;
class SkinElementContainer;
class SkinElementExternal;
class SkinElementHotspot;
class SkinElementImage;
class SkinElementMarker;
class SkinElementRectangle;
class SkinElementSvg;
class SkinElementText;
class SkinTextParser;
struct JavaScriptEvent;

// Turns a skin into the lines of "skin.js" and collects the image files the
// script refers to, named below the image folder given at construction.
class JavaScriptSkin
{
public:
    explicit JavaScriptSkin(const QString &imagePath);
    ~JavaScriptSkin();

    // SVG graphics are written as PNG renderings instead of SVG files.
    void setSvgToPng(bool on) { m_svgToPng = on; }
    bool svgToPng() const { return m_svgToPng; }

    // The lines of "skin.js", without line ends. Works on a copy of the
    // skin, which is left unchanged. Empty, with errorString() set, when the
    // skin cannot be generated.
    QStringList getCode(Skin *skin);
    // Writes every collected image file, its name taken from folder (a name
    // with ".." leads where the write guard of the export allows); appends
    // each absolute path to files (when not null). Returns false when a
    // file could not be written; errorString() keeps an error of getCode().
    bool saveFiles(const QString &folder, QStringList *files);

    QString errorString() const { return m_error; }
    // Collected image files: name relative to the script's folder to content.
    const QMap<QString, QByteArray> &imageFiles() const { return m_files; }

private:
    // Frame and walk.
    QStringList headerLines(const Skin *skin) const;
    QStringList bodyLines(const Skin *skin) const;
    void getJavaScript(SkinElement *element, SkinElement *root, bool skipSetup);
    void getElementSetup(SkinElement *element);
    void addImage(const QString &name, const QByteArray &data, bool preload);
    void addSvgImage(const QString &name, QByteArray data, QSize size, bool preload);
    QString imageName(const SkinElement *element, const QString &suffix) const;
    // Script name of an element from code of the tree under scope, prefix
    // "me." or "this."; empty when the element has no object in that code.
    QString elementReference(SkinElement *element, SkinElement *scope, const QString &prefix) const;

    // Style and placement.
    QRect getElementRect(SkinElement *element);
    QRect getDivRectangle(SkinElementRectangle *element);
    void getStyleDefault(SkinElement *element, QStringList &lines, QRect placement,
                         bool autoWidth, bool autoHeight, int inset);
    void getRectangleCss(QStringList &lines, SkinElementRectangle *element);
    static QStringList setElementAlpha(const QString &target, double alpha);

    // Creation code.
    QStringList elementFrame(SkinElement *element, const QStringList &extraCss = {});
    void getInitImage(SkinElementImage *element);
    void getInitSvg(SkinElementSvg *element);
    void getInitText(SkinElementText *element);
    void getInitRectangle(SkinElementRectangle *element);
    void getInitHotspot(SkinElementHotspot *element);
    void getInitContainer(SkinElementContainer *element);
    void getInitExternal(SkinElementExternal *element);
    void getInitMarker(SkinElementMarker *element);
    void getInitElement(SkinElement *element);

    // Events and actions.
    void getActions(SkinElement *element, SkinElement *walkRoot);
    void addScriptEvents(SkinElement *element, JavaScriptEvent *event);
    void addEventsButton(SkinElementButton *element, JavaScriptEvent *event);
    void addEventsSvg(SkinElementSvg *element, JavaScriptEvent *event);
    void addEventsMarker(SkinElementMarker *element, JavaScriptEvent *event);
    QString expandValue(const QString &text) const;
    QStringList valueParts(const QString &value) const;
    QStringList getGlobalAction(SkinElementAction *action);
    QStringList getTargetedAction(SkinElementAction *action, SkinElement *owner, SkinElement *scope);

    // Per-frame code and hotspot templates.
    // Body of the timer function me.<timer>Event: re-arms itself every 10 ms
    // and runs code once for every 10 ms gone by since it last ran.
    static QStringList timerBody(const QString &timer, const QStringList &code);
    void getModifier(SkinElement *element);
    QStringList addHotspotTemplateCode(Skin *skin);

    // Code lists: element creation and handlers, code run once the elements
    // exist, per-frame code, the player hooks and the hotspot proxies.
    QStringList m_codeElements;
    QStringList m_codeInit;
    QStringList m_codeTimer;
    QStringList m_codeViewerInit;
    QStringList m_codeLoaded;
    QStringList m_codeReLoaded;
    QStringList m_codeLoadedLevels;
    QStringList m_codeReLoadedLevels;
    QStringList m_codeEnterFullscreen;
    QStringList m_codeExitFullscreen;
    QStringList m_codeProxyClick;
    QStringList m_codeProxyOver;
    QStringList m_codeProxyOut;
    QMap<QString, QByteArray> m_files;      // name below the output folder to content
    QStringList m_preloadList;              // images the script loads in advance
    int m_mode = 0;             // 1 while a hotspot template is generated
    QString m_imageFolder;
    QString m_error;
    bool m_svgCompressed = false;           // SVG files as gzip ".svgz"; no caller turns it on
    bool m_svgToPng = false;
    SkinTextParser *m_parser = nullptr;     // the skin's, during getCode
};
