#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QSharedPointer>
#include <QSize>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

class BwImage;
class BwObjectImage;
class BwObjectProject;
class BwProgress;
class SfgConfigObjectOutputPlayer;
class Skin;
struct TileLevelSpec;

// Base of the writers whose player reads an XML player configuration. One
// writer serves one export: createOutput() works out the window and picture
// sizes, builds the configuration and calls the hooks in which subclasses
// write the skin, the pictures, the hotspot pictures and the player script.
// It keeps the list of written files and hands the configuration text and
// that list to the page template through the values map.
//
// Problems are collected with addErrorMsg(); createOutput() reports them to
// the progress object and then returns a non-zero code.
class BwXmlVrObject
{
public:
    // Codes of createOutput().
    enum Result { Ok = 0, Failed = 1, Cancelled = 2 };

    BwXmlVrObject(BwObjectProject *project, SfgConfigObjectOutputPlayer *item, QMap<QString, QVariant> *values);
    virtual ~BwXmlVrObject();

    BwXmlVrObject(const BwXmlVrObject &) = delete;
    BwXmlVrObject &operator=(const BwXmlVrObject &) = delete;

    virtual void addFilelist();
    virtual int createOutput(BwProgress *progress);
    virtual void addConfiguration(QDomElement root);
    virtual QDomElement addHotspotsXml(QDomElement root);
    virtual QDomElement addUserdataXml(QDomElement root);
    virtual QDomElement addViewXml(QDomElement root);
    virtual QDomElement addAutorotateXml(QDomElement root);
    virtual QDomElement addControlXml(QDomElement root);
    virtual QDomElement addInputXml(QDomElement root);
    virtual void addImages(BwProgress *progress);
    virtual void addQtHotspots(BwProgress *progress) {}
    virtual void addSkin(BwProgress *progress) {}
    virtual void addPlayer() {}
    virtual void addErrorMsg(const QString &message);
    // Receives the tiles of levels marked to be embedded in the player file.
    virtual void addEmbeddedTile(BwImage *tile, int quality, int x, int y, const QString &prefix, int level) {}
    virtual void addNormalImages(BwProgress *progress) {}
    virtual void addTiledImages(BwProgress *progress, bool generate);
    // The tile levels of the output item, widest first, each at the width
    // it asks for (wider than the pictures is scaled up).
    QVector<TileLevelSpec> tileLevels() const;
    // The pictures are files beside the configuration.
    virtual bool externalImages() const { return true; }

    // The skin file a "skinfile" value names: `$` variables expanded, a
    // relative name taken from the skin folder, ".bwsk" added to a name
    // without suffix; empty for an empty value.
    static QString skinFilePath(BwObjectProject *project, const QString &value);
    // Reports that the skin file at path does not exist; the output is
    // written without a skin.
    static void reportMissingSkin(BwProgress *progress, const QString &path);

    // Absolute path of a file of this output: `$` variables expanded, a
    // relative name taken from the folder of the output file.
    QString expandFilename(const QString &name) const;
    // The same, from the folder of the HTML page.
    QString expandHtmlFilename(const QString &name) const;
    // Folders of the output file and of the page.
    QString outputFolder() const;
    QString htmlFolder() const;

    // Writes data to the absolute path, creating its folder; lists the file
    // when written, records an error otherwise. After a failed write (a full
    // disk, a folder that can't be made) the export has failed: later files
    // are not tried, so the reason is reported once and no more is written.
    bool writeFile(const QString &path, const QByteArray &data);

    // The configuration as it stands, with the XML declaration.
    QString configurationText() const;
    // Keeps the configuration file to write once every picture and companion
    // file is whole: a failed or cancelled run leaves no new configuration.
    void writeConfigurationLast(const QString &path, const QByteArray &data);
    // Set before createOutput(): the configuration is listed as written but
    // kept back until writeHeldConfiguration(), for a step that must succeed
    // in between. Returns a code of createOutput(), errors reported to
    // progress (may be null).
    bool holdConfiguration = false;
    int writeHeldConfiguration(BwProgress *progress);

    QStringList errorMessages;
    QStringList writtenFiles;
    // Those of writtenFiles that lie beside the page (the player script,
    // the skin's pictures) rather than beside the configuration.
    QStringList pageFiles;
    bool writeFailed = false;
    QString configurationPath;
    QByteArray configurationData;
    int startColumn = -1;
    int startRow = -1;
    int startState = -1;
    int pictureWidth = 0;
    int pictureHeight = 0;
    int windowWidth = -1;
    int windowHeight = -1;
    QSize sourceSize;

protected:
    bool cancelled(BwProgress *progress) const;
    // Reads the skin file into skin. What the file lacks or could not give
    // goes to the error list; false, and no skin, when it holds none or
    // left something out (a picture that can't be decoded): such a skin is
    // not written, nor is the output.
    bool loadSkin(const QString &fileName);
    // Visits every slot within the counts, states outermost and columns
    // innermost; stops, marking the export cancelled, when progress is.
    void forEachSlot(int columns, int rows, int states, BwProgress *progress,
                     const std::function<void(int column, int row, int state)> &visit);

    BwObjectProject *project;
    SfgConfigObjectOutputPlayer *item;
    QMap<QString, QVariant> *values;
    Skin *skin = nullptr;
    QDomDocument document;
    bool wasCancelled = false;
};
