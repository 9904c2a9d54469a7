/*
 * Imports a Vaultlens project file, a text of key=value lines, into the project's configuration.
 * VaultlensValues parses the bytes once and answers typed lookups with defaults. loadVaultlens
 * first checks the size and grid and refuses without changing anything. It then sets, in order,
 * the grid and the sequence pattern or per-slot file names, user data, control flags, the start
 * view and hotspots. The helpers reject control characters, escape text for the script pattern,
 * map pan and tilt angles to grid indexes, and derive the project file name.
 */
#include "project/bwobjectproject.h"

#include "foundation/bwprogress.h"
#include "project/bwobjectimage.h"
#include "project/projectreport.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectcontrol.h"
#include "project/sfgconfigobjecthotspots.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectuserdata.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <cmath>

namespace {

// Larger files are not read: a project of the largest grid stays far below.
constexpr qint64 maxVaultlensFileSize = 16 * 1024 * 1024;
// Hotspot numbers 0 through this value are looked up.
constexpr int lastHotspotId = 254;

// The key=value lines of the file; a later line wins.
class VaultlensValues
{
public:
    // Text ends at the first NUL byte, and Latin-1 gives each byte one character. Lines with no
    // '=' or an empty key are skipped. Trimming also drops the '\r' of CRLF lines.
    explicit VaultlensValues(const QByteArray &bytes)
    {
        const int end = bytes.indexOf('\0');
        const QString text = QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            const int equals = line.indexOf(QLatin1Char('='));
            if (equals <= 0)
                continue;
            const QString key = line.left(equals).trimmed();
            const QString value = line.mid(equals + 1).trimmed();
            qDebug() << key << value;
            m_values.insert(key, value);
        }
    }

    bool has(const QString &key) const { return m_values.contains(key); }
    QString text(const QString &key) const { return m_values.value(key); }

    // absent is returned only for a missing key; a present but unparsable value gives 0. E.g.
    // "movie.vtiles=abc" yields 0, not the default.
    int integer(const QString &key, int absent) const
    {
        const auto it = m_values.constFind(key);
        if (it == m_values.cend())
            return absent;
        bool ok = false;
        const int value = it->toInt(&ok, 10);
        return ok ? value : 0;
    }

    // Same rule as integer, and NaN or infinity also give 0.
    double number(const QString &key, double absent) const
    {
        const auto it = m_values.constFind(key);
        if (it == m_values.cend())
            return absent;
        bool ok = false;
        const double value = it->toDouble(&ok);
        return ok && std::isfinite(value) ? value : 0.0;
    }

    // Only the exact value 1 is true, so 2 or "yes" are false.
    bool flag(const QString &key) const { return integer(key, 0) == 1; }

private:
    QHash<QString, QString> m_values;
};

bool hasControlCharacters(const QString &text)
{
    for (const QChar ch : text) {
        if (ch.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// The text as the contents of a single-quoted script string.
QString scriptStringContents(QString text)
{
    // Backslashes are doubled before quotes are escaped; the reverse order would double the
    // backslash just added before each quote. E.g. a\'b becomes a\\\'b.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return text;
}

// The grid index on a pan or tilt range; -1 when the range or the value gives none.
int startIndex(double minimum, double maximum, double value, int count)
{
    // Empty or reversed ranges give -1. E.g. pan 0..360 with 12 columns: value 0 gives floor(-0.5)
    // = -1, so no index; value 45 gives floor(1.5-0.5) = 1.
    if (maximum - minimum <= 0)
        return -1;
    const double index = std::floor(count * (value - minimum) / (maximum - minimum) - 0.5);
    return index >= 0 && index < count ? int(index) : -1;
}

// The project file beside the imported one: its suffix, in any case, becomes ".sfgr".
QString projectFileNameFor(const QString &fileName)
{
    // "scene.VLP" becomes "scene.sfgr", and "scene.txt" becomes "scene.txt.sfgr".
    const QLatin1String suffix(".vlp");
    if (fileName.endsWith(suffix, Qt::CaseInsensitive))
        return fileName.left(fileName.size() - suffix.size()) + QLatin1String(".sfgr");
    return fileName + QLatin1String(".sfgr");
}

} // namespace

int BwObjectProject::loadVaultlens(const QString &name, BwProgress *progress)
{
    // A refused file changes nothing, the file name neither: a save of the
    // project never goes to the name the import would have given it.
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        reportProjectError(progress, tr("Vaultlens file can't be opened!"));
        return -1;
    }
    // Reading one byte past the limit tells a file of exactly the limit from a larger one without
    // reading all of it.
    const QByteArray bytes = file.read(maxVaultlensFileSize + 1);
    file.close();
    if (bytes.size() > maxVaultlensFileSize) {
        reportProjectError(progress, tr("The file is too large to be a Vaultlens project."));
        return -1;
    }
    if (!config)
        return -1;
    const VaultlensValues values(bytes);

    SfgConfigObjectInput *input = config->input;
    // Only stitcher.tiff=1 picks tif for the sequence pattern.
    const QString suffix = values.integer(QStringLiteral("stitcher.tiff"), 0) == 1 ? QStringLiteral("tif")
                                                                                  : QStringLiteral("jpg");
    const int movieType = values.integer(QStringLiteral("movie.object"), 0);
    // Missing, zero, negative or unparsable counts become 1.
    const int newRows = std::max(values.integer(QStringLiteral("movie.vtiles"), 1), 1);
    const int newColumns = std::max(values.integer(QStringLiteral("movie.htiles"), 1), 1);
    const int newStates = std::max(values.integer(QStringLiteral("object.state.count"), 1), 1);
    // The product is formed in 64 bits with the current animation count, so a huge grid can't
    // overflow before the check. The check and the grid change apply only for a positive
    // movie.object.
    const qint64 slotTotal = qint64(newColumns) * newRows * newStates * std::max(input->animations(), 1);
    if (movieType > 0 && slotTotal > maxGridSlots) {
        reportProjectError(progress, tr("The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are "
                            "supported.")
                             .arg(newColumns)
                             .arg(newRows)
                             .arg(newStates)
                             .arg(maxGridSlots));
        return -1;
    }

    // From here on the project changes; every refusal above left it untouched.
    fileName = projectFileNameFor(name);
    importedFrom = QFileInfo(name).absoluteFilePath();
    if (movieType > 0) {
        input->setRows(newRows);
        input->setColumns(newColumns);
        input->setStates(newStates);
        // Type 3 takes pictures listed per slot and type 1 a numbered sequence; other positive
        // types only resize the grid.
        if (movieType == 3)
            input->setInputType(ObjectInputImages);
        if (movieType == 1) {
            const QString base = values.text(QStringLiteral("cubefile"));
            // A rejected base name leaves the input type as it was, but the grid is still resized.
            if (hasControlCharacters(base)) {
                reportProjectError(progress, tr("The picture base name holds control characters; the sequence "
                                    "pattern was not imported."));
            } else {
                input->setInputType(ObjectInputSequence);
                // The base name is a literal of the pattern, never a part of its script.
                input->setSequencePattern(QStringLiteral("'%1_' + + (row) + '_' + (column) + '.%2'")
                                              .arg(scriptStringContents(base), suffix));
            }
        }
        // Called before the per-slot loop below, which walks the project's states, rows and
        // columns.
        initFromConfig(progress);
    }

    // Runs whenever the input type is images, even if movie.object left the grid alone. Keys read
    // object.image.<state>.<row>.<column>.0; a missing key keeps the slot's current name.
    if (input->inputType() == ObjectInputImages) {
        for (int s = 0; s < states; ++s) {
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c) {
                    const QString key = QStringLiteral("object.image.%1.%2.%3.0").arg(s).arg(r).arg(c);
                    if (!values.has(key))
                        continue;
                    const QString picture = values.text(key);
                    if (hasControlCharacters(picture)) {
                        reportProjectError(progress, tr("The file name of the picture in column %1, row %2, state %3 "
                                            "holds control characters; it was not imported.")
                                             .arg(c)
                                             .arg(r)
                                             .arg(s));
                        continue;
                    }
                    image(c, r, s, 0)->fileName = picture;
                }
            }
        }
        updateToConfig();
    }

    SfgConfigObjectUserdata *userdata = config->userdata;
    // Only keys present in the file overwrite, so other fields keep their values, unlike the QTVR
    // import, which clears first.
    const struct
    {
        const char *key;
        void (SfgConfigObjectUserdata::*set)(const QString &);
    } userdataKeys[] = {
        {"userdata.title", &SfgConfigObjectUserdata::setTitle},
        {"userdata.comment", &SfgConfigObjectUserdata::setComment},
        {"userdata.author", &SfgConfigObjectUserdata::setAuthor},
        {"userdata.copyright", &SfgConfigObjectUserdata::setCopyright},
        {"userdata.source", &SfgConfigObjectUserdata::setSource},
        {"userdata.date", &SfgConfigObjectUserdata::setDateTime},
        {"userdata.description", &SfgConfigObjectUserdata::setDescription},
        {"userdata.information", &SfgConfigObjectUserdata::setInformation},
    };
    for (const auto &entry : userdataKeys) {
        const QString key = QLatin1String(entry.key);
        if (values.has(key))
            (userdata->*entry.set)(values.text(key));
    }

    SfgConfigObjectControl *control = config->control;
    // A present key sets its flag through flag(): 1 turns it on, any other value off.
    const struct
    {
        const char *key;
        void (SfgConfigObjectControl::*set)(bool);
    } controlKeys[] = {
        {"object.control.revh", &SfgConfigObjectControl::setReverseHorizontal},
        {"object.control.revv", &SfgConfigObjectControl::setReverseVertical},
        {"object.wrap.pan", &SfgConfigObjectControl::setWrapHorizontal},
        {"object.wrap.tilt", &SfgConfigObjectControl::setWrapVertical},
        {"object.control.swapvh", &SfgConfigObjectControl::setSwapVerticalHorizontal},
    };
    for (const auto &entry : controlKeys) {
        const QString key = QLatin1String(entry.key);
        if (values.has(key))
            (control->*entry.set)(values.flag(key));
    }

    // Missing keys default to pan 0..360 and tilt -90..90, both starting at 0; -1 leaves the start
    // unchanged. E.g. tilt value 0 with 5 rows gives floor(2.5-0.5) = row 2.
    const int startColumn = startIndex(values.number(QStringLiteral("pan.min"), 0),
                                       values.number(QStringLiteral("pan.max"), 360),
                                       values.number(QStringLiteral("pan.default"), 0), columns);
    if (startColumn >= 0)
        control->setStartColumn(startColumn);
    const int startRow = startIndex(values.number(QStringLiteral("tilt.min"), -90),
                                    values.number(QStringLiteral("tilt.max"), 90),
                                    values.number(QStringLiteral("tilt.default"), 0), rows);
    if (startRow >= 0)
        control->setStartRow(startRow);

    SfgConfigObjectHotspots *hotspots = config->hotspots;
    // With hotspots off, existing items are left as they were.
    hotspots->setEnabled(values.flag(QStringLiteral("hotspot.enabled")));
    if (hotspots->enabled()) {
        for (int n = 0; n <= lastHotspotId; ++n) {
            const QString id = QString::number(n);
            const QString titleKey = QStringLiteral("hotspot.%1.title").arg(n);
            const QString urlKey = QStringLiteral("hotspot.%1.url").arg(n);
            if (!values.has(titleKey) && !values.has(urlKey))
                continue;
            SfgConfigObjectHotspotItem *item = nullptr;
            // The item with a matching id is reused, the last one if several match; otherwise a
            // new one is added.
            for (SfgConfigObjectHotspotItem *candidate : qAsConst(hotspots->items)) {
                if (candidate->id() == id)
                    item = candidate;
            }
            if (!item) {
                item = hotspots->addNewHotspot();
                item->setId(id);
            }
            // A hotspot given only a title gets an empty url, and one given only a url gets an
            // empty title.
            item->setTitle(values.text(titleKey));
            item->setUrl(values.text(urlKey));
        }
        // Values 1 to 3 add flag, then column, then row reuse; any other value keeps the current
        // reuse type.
        switch (values.integer(QStringLiteral("object.limithotspots"), 0)) {
        case 1:
            hotspots->setReuseType(HotspotReuseFlags);
            break;
        case 2:
            hotspots->setReuseType(HotspotReuseFlags | HotspotReuseColumn);
            break;
        case 3:
            hotspots->setReuseType(HotspotReuseFlags | HotspotReuseColumn | HotspotReuseRow);
            break;
        default:
            break;
        }
    }
    return 0;
}
