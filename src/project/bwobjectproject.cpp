/*
 * Keeps an object project's picture grid: a flat vector of shared slots, indexed column first and
 * then by row, state and animation, together with the counts that give it its shape. Beside the
 * grid it holds the parsed configuration and, for movie input, the open movie. Loading parses the
 * XML with a depth limit, checks the root element and the grid size, swaps in the new
 * configuration, and rebuilds the grid from it. Saving writes the grid back into configuration
 * entries and then writes the document. Grid edits move slot objects rather than copying them, and
 * pass pictures that drop out of a row on to spareProject when one is set.
 */
#include "project/bwobjectproject.h"

#include "foundation/bwprogress.h"
#include "foundation/bwsafefile.h"
#include "foundation/bwtexthelpers.h"
#include "foundation/bwuserfolders.h"
#include "foundation/bwxmldocument.h"
#include "project/bwobjectimage.h"
#include "project/projectreport.h"
#include "project/sequencepatternengine.h"
#include "project/sfgconfigobject.h"
#include "project/sfgconfigobjectinput.h"
#include "project/sfgconfigobjectinputimages.h"
#include "project/sfgconfigobjectuserdata.h"
#include "quicktime/quicktimevrobjectfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>

void reportProjectError(BwProgress *progress, const QString &message)
{
    // The message is always logged, and it reaches the user only when a progress is given.
    qWarning("%s", qPrintable(message));
    if (progress)
        progress->reportError(message);
}

namespace {

bool sameFile(const QString &a, const QString &b)
{
    // Empty names never match, so an unset importedFrom or configured file protects nothing.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const QFileInfo first(a);
    const QFileInfo second(b);
    // Files that exist are compared by canonical path, which resolves links and ".." parts.
    // Otherwise the absolute paths are compared as written.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

// The number of slots, each count taken as at least 1; saturates just above
// the largest accepted grid so that it never overflows.
qint64 slotCount(qint64 columns, qint64 rows, qint64 states, qint64 animations)
{
    // Each factor counts as at least 1, so 0 x 3 x 2 x 1 gives 6. Returning as soon as the product
    // passes maxGridSlots bounds it at maxGridSlots times a single factor.
    qint64 count = 1;
    for (qint64 factor : {columns, rows, states, animations}) {
        count *= std::max<qint64>(factor, 1);
        if (count > BwObjectProject::maxGridSlots)
            return BwObjectProject::maxGridSlots + 1;
    }
    return count;
}

// Why the grid an input asks for is refused; empty when it is accepted.
QString gridProblem(const SfgConfigObjectInput *input)
{
    // Counts of zero pass this check; slotCount and init treat them as 1.
    const int counts[] = {input->columns(), input->rows(), input->states(), input->animations()};
    // A negative count would publish a grid of one where the file asks for more.
    if (*std::min_element(std::begin(counts), std::end(counts)) < 0)
        return BwObjectProject::tr("The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, "
                                   "states and animation frames are counted from 1.")
            .arg(counts[0])
            .arg(counts[1])
            .arg(counts[2])
            .arg(counts[3]);
    if (slotCount(counts[0], counts[1], counts[2], counts[3]) > BwObjectProject::maxGridSlots)
        return BwObjectProject::tr("The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots "
                                   "are supported.")
            .arg(counts[0])
            .arg(counts[1])
            .arg(counts[2])
            .arg(counts[3])
            .arg(BwObjectProject::maxGridSlots);
    return QString();
}

// Project files nest a handful of levels; deeper nesting is refused before
// the document is built, whose recursion it would overflow.
constexpr int maxElementDepth = 256;

// User-data texts by their variable, in the order they are replaced.
const struct
{
    // Placeholder text that expandVariables replaces.
    const char *variable;
    // User-data key whose text takes the placeholder's place.
    const char *key;
} userdataVariables[] = {
    {"$ut", "title"},     {"$ud", "description"}, {"$ua", "author"},      {"$ue", "datetime"},
    {"$uc", "copyright"}, {"$us", "source"},      {"$ui", "information"}, {"$uo", "comment"},
};

} // namespace

BwObjectProject::BwObjectProject(QObject *parent)
    : BwProject(parent)
{
    // A new project starts with a single empty slot in images.
    images.append(newEmptyImage());
}

BwObjectProject::~BwObjectProject()
{
    // Slots can outlive the project through other shared pointers. Those still aimed here are
    // detached, so their lookups answer -1 rather than reach a deleted project. A slot that
    // another project has taken over is left alone.
    delete config;
    for (const QSharedPointer<BwObjectImage> &picture : qAsConst(images)) {
        if (picture->project == this)
            picture->project = nullptr;
    }
}

QSharedPointer<BwObjectImage> BwObjectProject::newEmptyImage()
{
    // Each call makes a new slot object tied to this project, so no two positions share one empty
    // slot.
    return QSharedPointer<BwObjectImage>::create(this);
}

// ---- grid lookups

int BwObjectProject::imageIndex(int column, int row, int state, int animation) const
{
    // Any coordinate outside the grid gives -1, which image() turns into a null pointer.
    if (column < 0 || row < 0 || state < 0 || animation < 0 || column >= columns || row >= rows
        || state >= states || animation >= animations)
        return -1;
    // Column varies fastest. Example: in a 24 x 3 x 2 x 1 grid, column 5, row 2, state 1 is 5 + 24
    // * (2 + 3 * 1) = 125.
    return column + columns * (row + rows * (state + states * animation));
}

QSharedPointer<BwObjectImage> BwObjectProject::image(int index) const
{
    if (index < 0 || index >= images.size())
        return {};
    return images.at(index);
}

QSharedPointer<BwObjectImage> BwObjectProject::image(int column, int row, int state, int animation) const
{
    return image(imageIndex(column, row, state, animation));
}

int BwObjectProject::imageIndexOf(const BwObjectImage *picture) const
{
    // Slots are found by identity in a linear scan, which each of the coordinate lookups below
    // repeats.
    if (!picture)
        return -1;
    for (int i = 0; i < images.size(); ++i) {
        if (images.at(i).data() == picture)
            return i;
    }
    return -1;
}

int BwObjectProject::imageIndexOf(const QSharedPointer<BwObjectImage> &picture) const
{
    return imageIndexOf(picture.data());
}

int BwObjectProject::imageColumnOf(const BwObjectImage *picture) const
{
    return imageIndexOf(picture) % columns;
}

int BwObjectProject::imageRowOf(const BwObjectImage *picture) const
{
    // Example: index 125 in a 24 x 3 x 2 grid is column 125 % 24 = 5, row (125 / 24) % 3 = 2, and
    // state (125 / 72) % 2 = 1.
    return (imageIndexOf(picture) / columns) % rows;
}

int BwObjectProject::imageStateOf(const BwObjectImage *picture) const
{
    return (imageIndexOf(picture) / (columns * rows)) % states;
}

int BwObjectProject::imageAnimationOf(const BwObjectImage *picture) const
{
    return (imageIndexOf(picture) / (columns * rows * states)) % animations;
}

// ---- grid edits

bool BwObjectProject::gridFits(int columns, int rows, int states, int animations)
{
    return slotCount(columns, rows, states, animations) <= maxGridSlots;
}

bool BwObjectProject::init(int newColumns, int newRows, int newStates, int newAnimations)
{
    // Counts below 1 become 1, so init(0, 0, 0, 0) makes a one-slot grid.
    newColumns = std::max(newColumns, 1);
    newRows = std::max(newRows, 1);
    newStates = std::max(newStates, 1);
    newAnimations = std::max(newAnimations, 1);
    // A grid that is too large leaves the project unchanged and returns false.
    if (!gridFits(newColumns, newRows, newStates, newAnimations))
        return false;

    // old holds the current slots so that each one still inside the new shape keeps its
    // coordinates. imageIndex here still uses the old counts, because the members change only
    // after the loop.
    QVector<QSharedPointer<BwObjectImage>> old = images;
    QVector<QSharedPointer<BwObjectImage>> grid;
    grid.reserve(newColumns * newRows * newStates * newAnimations);
    for (int a = 0; a < newAnimations; ++a) {
        for (int s = 0; s < newStates; ++s) {
            for (int r = 0; r < newRows; ++r) {
                for (int c = 0; c < newColumns; ++c) {
                    const int oldIndex = imageIndex(c, r, s, a);
                    if (oldIndex >= 0) {
                        grid.append(old.at(oldIndex));
                        // Taken slots are cleared from old, so whatever is left there afterwards
                        // fell outside the new grid.
                        old[oldIndex].reset();
                    } else {
                        grid.append(newEmptyImage());
                    }
                }
            }
        }
    }
    images = grid;
    columns = newColumns;
    rows = newRows;
    states = newStates;
    animations = newAnimations;

    // Slots that fell outside go to the front of the spare grid when they hold a picture. Empty
    // ones, and every one when there is no spare grid, are detached from this project.
    for (const QSharedPointer<BwObjectImage> &picture : qAsConst(old)) {
        if (!picture)
            continue;
        if (spareProject && !picture->isEmpty())
            spareProject->insertImage(picture, 0, false);
        else
            picture->project = nullptr;
    }
    emit columnsRowsChanged();
    return true;
}

void BwObjectProject::shiftRight(int from, int last)
{
    // Moves from..last-1 one place right, overwriting the slot at last. images[from] still points
    // at its old slot until the caller replaces it.
    for (int k = last; k > from; --k)
        images[k] = images[k - 1];
}

// Makes room in index's row for one more picture. With canGrow the grid gains a column and index
// is re-aimed at the same place. Otherwise the row's last picture is either returned to be carried
// into the next row, or given to the spare grid.
QSharedPointer<BwObjectImage> BwObjectProject::makeRoomInRow(int &index, bool shift)
{
    const int row = index / columns;
    const int column = index % columns;
    if (canGrow && init(columns + 1, rows, states, animations)) {
        // Example: index 7 in 5 columns is row 1, column 2; after growing to 6 columns it becomes
        // 1 * 6 + 2 = 8.
        index = row * columns + column;
        return {};
    }
    if (!spareProject)
        return {};
    const QSharedPointer<BwObjectImage> last = images.at(row * columns + columns - 1);
    // An empty last slot can simply be overwritten by the caller's shift.
    if (last->isEmpty())
        return {};
    // The picture is carried only while shift asks for it and the row is not the last row of its
    // state.
    if (shift && (row + 1) % rows != 0)
        return last;
    spareProject->insertImage(last, QSharedPointer<BwObjectImage>(), false);
    return {};
}

bool BwObjectProject::insertImage(QSharedPointer<BwObjectImage> picture, int index, bool shift)
{
    if (!picture)
        return false;
    // A negative index, which is also what imageIndexOf gives for an unknown before, fills the
    // first empty slot. Failing that it tries a new column, and then the spare grid.
    if (index < 0) {
        for (QSharedPointer<BwObjectImage> &slot : images) {
            if (slot->isEmpty()) {
                slot = picture;
                picture->project = this;
                return true;
            }
        }
        if (canGrow && init(columns + 1, rows, states, animations)) {
            // columns is already the grown count, so this is the new, empty column of the first
            // row.
            images[columns - 1] = picture;
            picture->project = this;
            return true;
        }
        if (spareProject)
            return spareProject->insertImage(picture, QSharedPointer<BwObjectImage>(), false);
        return false;
    }
    if (index >= images.size())
        return false;

    // A full row passes its last picture on to the next row as long as shift asks for it.
    while (picture) {
        // A picture landing on an empty slot takes it without shifting the row; an empty picture
        // always shifts.
        if (!picture->isEmpty() && images.at(index)->isEmpty()) {
            images[index] = picture;
            picture->project = this;
            break;
        }
        const QSharedPointer<BwObjectImage> carried = makeRoomInRow(index, shift);
        // rowStart is taken after makeRoomInRow, which may have widened the grid and moved index.
        const int rowStart = columns * (index / columns);
        shiftRight(index, rowStart + columns - 1);
        images[index] = picture;
        picture->project = this;
        picture = carried;
        // The carried picture goes to the start of the next row, and each later row it reaches
        // shifts as well.
        index = rowStart + columns;
        shift = true;
    }
    return true;
}

bool BwObjectProject::insertImage(QSharedPointer<BwObjectImage> picture,
                                  const QSharedPointer<BwObjectImage> &before, bool shift)
{
    return insertImage(std::move(picture), imageIndexOf(before), shift);
}

void BwObjectProject::moveImage(const QSharedPointer<BwObjectImage> &target,
                                const QSharedPointer<BwObjectImage> &moved)
{
    const int t = imageIndexOf(target);
    const int m = imageIndexOf(moved);
    if (t < 0 || m < 0)
        return;
    // Onto an empty target the two slots simply swap, so the empty slot ends up where moved was.
    if (target->isEmpty() && !moved->isEmpty()) {
        std::swap(images[t], images[m]);
        return;
    }

    // moved leaves its row: the later slots of that row close the gap, and the row's end gets a
    // fresh empty slot.
    const int movedLast = columns * (m / columns) + columns - 1;
    for (int k = m; k < movedLast; ++k)
        images[k] = images[k + 1];
    images[movedLast] = newEmptyImage();

    const int targetLast = columns * (t / columns) + columns - 1;
    const QSharedPointer<BwObjectImage> pushedOut = images.at(targetLast);
    // A picture in the target row's last slot goes to the spare grid before the shift overwrites
    // that position, and then moved takes target's place.
    if (spareProject && !pushedOut->isEmpty())
        spareProject->insertImage(pushedOut, QSharedPointer<BwObjectImage>(), false);
    shiftRight(t, targetLast);
    images[t] = moved;
}

void BwObjectProject::removeImage(const QSharedPointer<BwObjectImage> &picture)
{
    const int index = imageIndexOf(picture);
    if (index < 0)
        return;
    // The rest of the row closes the gap, and a fresh empty slot fills the row's end.
    const int last = columns * (index / columns) + columns - 1;
    for (int k = index; k < last; ++k)
        images[k] = images[k + 1];
    images[last] = newEmptyImage();
    // With canShrink the grid then loses its last column. init keeps slots by coordinates, so
    // whatever stood in that column is passed on or detached.
    if (canShrink && columns > 1)
        init(columns - 1, rows, states, animations);
    // The removed slot is no longer in images, so init never saw it; it is detached here.
    picture->project = nullptr;
}

void BwObjectProject::swapImages(int first, int second)
{
    if (first < 0 || second < 0 || first >= images.size() || second >= images.size())
        return;
    std::swap(images[first], images[second]);
}

void BwObjectProject::swapImages(const QSharedPointer<BwObjectImage> &first,
                                 const QSharedPointer<BwObjectImage> &second)
{
    const int a = imageIndexOf(first);
    const int b = imageIndexOf(second);
    if (a >= 0 && b >= 0)
        swapImages(a, b);
}

void BwObjectProject::setImagesSelected(bool selected)
{
    for (const QSharedPointer<BwObjectImage> &picture : qAsConst(images))
        picture->selected = selected;
}

QVector<QSharedPointer<BwObjectImage>> BwObjectProject::selectedImages() const
{
    QVector<QSharedPointer<BwObjectImage>> selection;
    for (const QSharedPointer<BwObjectImage> &picture : images) {
        if (picture->selected)
            selection.append(picture);
    }
    return selection;
}

bool BwObjectProject::Grid::operator==(const Grid &other) const
{
    // Slots compare by pointer, so two grids are equal only when they hold the same slot objects
    // in the same places.
    return images == other.images && columns == other.columns && rows == other.rows && states == other.states
        && animations == other.animations;
}

BwObjectProject::Grid BwObjectProject::grid() const
{
    // The snapshot shares the slot objects, so later changes to a slot's fields show in it too;
    // only the arrangement and counts are kept.
    return Grid{images, columns, rows, states, animations};
}

void BwObjectProject::restoreGrid(const Grid &grid)
{
    const bool resized = columns != grid.columns || rows != grid.rows || states != grid.states
        || animations != grid.animations;
    images = grid.images;
    columns = grid.columns;
    rows = grid.rows;
    states = grid.states;
    animations = grid.animations;
    // Slots may have been detached or handed to the spare grid since the snapshot, so each one is
    // aimed back at this project.
    for (const QSharedPointer<BwObjectImage> &picture : qAsConst(images))
        picture->project = this;
    if (resized)
        emit columnsRowsChanged();
    emit imagesUpdated();
}

ObjectInputType BwObjectProject::inputType() const
{
    // Without a configuration the project counts as separate picture files.
    return config ? config->input->inputType() : ObjectInputImages;
}

// ---- base path, name and variables

void BwObjectProject::setBasePath(const QString &path)
{
    BwProject::setBasePath(path);
}

QString BwObjectProject::basePath(bool absolute)
{
    // With a configuration the path comes from it; otherwise the stored path is used.
    QString path = config ? config->basePath() : storedBasePath;
    if (!absolute)
        return path;
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    if (QDir::isAbsolutePath(path))
        return path;

    // An unsaved project with picture-file input takes the folder of its first named picture.
    // Otherwise a relative path is returned unresolved.
    if (fileName.isEmpty()) {
        if (config && inputType() == ObjectInputImages) {
            for (const QSharedPointer<BwObjectImage> &picture : qAsConst(images)) {
                if (!picture->isEmpty())
                    return QFileInfo(picture->fileName).absolutePath();
            }
        }
        return path;
    }
    const QString projectFolder = QFileInfo(fileName).absolutePath();
    // Sequence input resolves its path against the project's folder; for example, a project in /p
    // with ../shots gives /shots/. Other inputs use the project's folder and ignore the path.
    if (config && inputType() == ObjectInputSequence) {
        QString folder = QDir::cleanPath(projectFolder + QLatin1Char('/') + path);
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return folder;
    }
    return projectFolder + QLatin1Char('/');
}

QString BwObjectProject::projectName(bool withPath)
{
    if (!config)
        return QString();
    // The name comes from the project file's base name, then the base folder's name when longer
    // than three characters, then the first slot's file base name.
    QString name = QFileInfo(fileName).baseName();
    if (name.isEmpty()) {
        const QString folder = QDir(basePath(true)).dirName();
        if (folder.size() > 3)
            name = folder;
    }
    if (name.isEmpty()) {
        const QSharedPointer<BwObjectImage> first = image(0, 0, 0, 0);
        if (first)
            name = QFileInfo(first->fileName).baseName();
    }
    if (withPath) {
        const QString folder = QFileInfo(fileName).dir().path();
        // A file name without a folder gives ".", which is not prepended.
        if (folder != QLatin1String("."))
            name.prepend(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
    }
    return name;
}

QString BwObjectProject::expandVariables(const QString &text)
{
    // The base class's variables are expanded first, and then each $u placeholder gives way to its
    // user-data text.
    QString result = BwProject::expandVariables(text);
    if (config) {
        for (const auto &variable : userdataVariables)
            result.replace(QLatin1String(variable.variable),
                           config->userdata->readValueString(variable.key, QString()));
    }
    return result;
}

void BwObjectProject::expandUserdata()
{
    if (!config)
        return;
    // Each of the eight user-data texts is written back in expanded form, so its variables are
    // resolved in the configuration itself.
    for (const char *key : {"title", "description", "author", "datetime", "copyright", "source",
                            "information", "comment"})
        config->userdata->writeValueString(
            key, expandVariables(config->userdata->readValueString(key, QString())));
}

// ---- configuration and files

void BwObjectProject::initFromConfig(BwProgress *progress)
{
    if (!config)
        return;
    const ObjectInputType type = inputType();
    SfgConfigObjectInput *input = config->input;
    // A movie input takes its grid, start view and pictures from the movie,
    // opened anew each time so that the project can be pointed at a movie
    // that was moved. One that cannot be read leaves the grid as last saved,
    // with no pictures.
    if (type == ObjectInputQtvr) {
        const QString movieName = expandFilename(config->filename(), true);
        auto movie = std::make_unique<QuickTimeVrObjectFile>();
        const QString problem = openMovie(movie.get(), movieName);
        // The movie's date is recorded even when the movie cannot be opened.
        timeStamp = QFileInfo(movieName).lastModified();
        // The new movie is kept only when it opened without a problem. Otherwise qtvrMovie becomes
        // null, and the unique_ptr frees the object.
        qtvrMovie.reset(problem.isEmpty() ? movie.release() : nullptr);
        qtvrImageTrack = qtvrHotspotTrack = 0;
        if (problem.isEmpty()) {
            decodeQTVRObject();
        } else {
            reportProjectError(progress, problem);
            // Builds the grid from the counts last saved in the configuration; when init refuses
            // them, the grid stays as it was.
            init(input->columns(), input->rows(), input->states(), input->animations());
        }
        // Movie slots carry no file names; their pictures come from the movie by grid index.
        for (const QSharedPointer<BwObjectImage> &picture : qAsConst(images))
            picture->fileName.clear();
        return;
    }

    const int a = input->animations();
    const int s = input->states();
    const int r = input->rows();
    const int c = input->columns();
    // A grid that init refuses leaves the slots and their names untouched.
    if (!init(c, r, s, a))
        return;
    // Slots that no entry names are empty, also when init() kept an earlier picture there.
    for (const QSharedPointer<BwObjectImage> &picture : qAsConst(images))
        picture->fileName.clear();

    for (const SfgConfigObjectInputImage *node : qAsConst(input->images->items)) {
        // orderId reads column,row,state,animation. Missing parts count as 0, and entries outside
        // the grid are skipped. Example: "3,1" names column 3, row 1, state 0, animation 0.
        QStringList parts = node->orderId().split(QLatin1Char(','));
        while (parts.size() < 4)
            parts << QStringLiteral("0");
        const int index = imageIndex(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(),
                                     parts.at(3).toInt());
        if (index >= 0)
            images.at(index)->fromConfig(node);
    }

    // A sequence names every slot from its pattern, overwriting any names the entries gave. index
    // advances in the same column-first order as imageIndex.
    if (type == ObjectInputSequence) {
        const QString pattern = input->sequencePattern();
        SequencePatternEngine engine;
        int index = 0;
        for (int an = 0; an < animations; ++an) {
            for (int st = 0; st < states; ++st) {
                for (int ro = 0; ro < rows; ++ro) {
                    for (int co = 0; co < columns; ++co) {
                        const QString name = engine.evaluate(pattern, co, ro, st, an, columns, rows,
                                                             states, animations, nullptr);
                        images.at(index++)->fileName = expandFilename(name, true);
                    }
                }
            }
        }
        if (engine.timedOut())
            reportProjectError(progress, tr("The sequence pattern takes too long to evaluate; "
                                "the pictures of the grid were not named."));
    }
}

QString BwObjectProject::openMovie(QuickTimeVrObjectFile *movie, const QString &movieName)
{
    const QString name = isolatedPath(movieName);
    // A result of 0 means the movie opened. Each error code gets its own message, with the movie's
    // errorString where it has one.
    switch (movie->openFile(movieName)) {
    case 0:
        break;
    case QuickTimeFile::EmptyName:
        return tr("The project names no QuickTime VR movie to take its pictures from.");
    case QuickTimeFile::CannotOpen:
        return tr("The QuickTime VR movie '%1' cannot be read: %2.").arg(name, movie->errorString);
    case QuickTimeFile::NoMovie:
    case QuickTimeFile::NoVrTrack:
        return tr("'%1' is not a QuickTime VR object movie: %2.").arg(name, movie->errorString);
    case QuickTimeFile::Damaged:
        return tr("The QuickTime VR movie '%1' is damaged: %2.").arg(name, movie->errorString);
    default:
        return tr("The QuickTime VR movie '%1' cannot be read.").arg(name);
    }
    const QtvrObjectInfo &info = movie->info;
    // A movie's grid has to fit the same slot limit as a project file's grid.
    if (slotCount(info.columns, info.rows, info.viewStates, movie->animationFrames) > maxGridSlots)
        return tr("The QuickTime VR movie '%1' has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.")
            .arg(name)
            .arg(info.columns)
            .arg(info.rows)
            .arg(info.viewStates)
            .arg(movie->animationFrames)
            .arg(maxGridSlots);
    return QString();
}

int BwObjectProject::replaceConfig(QDomDocument newDocument, BwProgress *progress)
{
    // The root element's name plays no part; its first element is the project.
    QDomNode objectNode = newDocument.documentElement().firstChild();
    while (!objectNode.isNull() && !objectNode.isElement())
        objectNode = objectNode.nextSibling();
    if (objectNode.isNull()) {
        reportProjectError(progress, tr("The file holds no project: its root element is empty."));
        return LoadUnsupported;
    }
    // Any XML file (a web page, say) would otherwise load as a project of defaults.
    if (objectNode.toElement().tagName() != QLatin1String("object")) {
        reportProjectError(progress, tr("The file is not a project: it holds <%1> where a project holds <object>.")
                                         .arg(objectNode.toElement().tagName()));
        return LoadUnsupported;
    }

    auto *newConfig = new SfgConfigObject(objectNode);
    const SfgConfigObjectInput *input = newConfig->input;
    // A movie input's grid is the movie's; one that cannot be read is
    // reported when the grid is built, and the project opens all the same.
    const QString refused = input->inputType() == ObjectInputQtvr ? QString() : gridProblem(input);
    if (!refused.isEmpty()) {
        reportProjectError(progress, refused);
        delete newConfig;
        return LoadUnsupported;
    }

    // The old configuration, the kept masks and the open movie are replaced only once the new
    // configuration is accepted. A refused file leaves the project as it was.
    document = newDocument;
    delete config;
    config = newConfig;
    stagedMasks.clear();
    qtvrMovie.reset();
    qtvrImageTrack = qtvrHotspotTrack = 0;
    // The grid is built from the configuration and then written back, so the entries match the
    // grid that was actually built.
    initFromConfig(progress);
    updateToConfig();
    // Calls the base class directly, since this class's resetModified would run updateToConfig
    // once more.
    BwProject::resetModified();
    return LoadOk;
}

int BwObjectProject::load(const QString &name, BwProgress *progress)
{
    // A failed load leaves the project as it was, also its file name, so that
    // a later save never writes the old project over the file that failed.
    const QString previousFileName = fileName;
    // fileName is set before the grid is built, because basePath, which resolves relative names,
    // depends on it.
    fileName = name;
    auto fail = [&](int result, const QString &message) {
        if (!message.isEmpty())
            reportProjectError(progress, message);
        fileName = previousFileName;
        return result;
    };

    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return fail(LoadCannotOpen, tr("File can't be opened!"));
    // Reading one byte past the limit is enough to tell that a file is too large without reading
    // all of it.
    QByteArray bytes = file.read(maxFileSize + 1);
    file.close();
    if (bytes.size() > maxFileSize)
        return fail(LoadCannotOpen, tr("The file is too large to be a project file."));

    // The bytes are given back as the document is built from them.
    QDomDocument newDocument;
    QString message;
    int line = 0;
    int column = 0;
    if (!parseXmlDocument(std::move(bytes), maxElementDepth, &newDocument, &message, &line, &column))
        return fail(LoadXmlError, tr("Error: %1\nLine %2, Column %3")
                                      .arg(firstStrongRun(message), QString::number(line), QString::number(column)));

    const int result = replaceConfig(newDocument, progress);
    if (result != LoadOk)
        return fail(result, QString());
    // A project read from the application's resources ends up with no file name, since those files
    // cannot be written.
    if (fileName.startsWith(QLatin1String(":/")))
        fileName.clear();
    return LoadOk;
}

int BwObjectProject::initFromConfigString(const QString &text)
{
    QDomDocument newDocument;
    QString message;
    int line = 0;
    int column = 0;
    // No progress is passed, so problems found while building the grid are only logged.
    if (!parseXmlDocument(text, maxElementDepth, &newDocument, &message, &line, &column))
        return LoadXmlError;
    return replaceConfig(newDocument, nullptr);
}

void BwObjectProject::updateToConfig()
{
    if (!config)
        return;
    SfgConfigObjectInput *input = config->input;
    // The counts are written for every input type, but only picture-file input keeps per-slot
    // entries.
    input->setColumns(columns);
    input->setRows(rows);
    input->setStates(states);
    input->setAnimations(animations);

    // The old entries are rebuilt on every call; their node objects go with them.
    const QVector<SfgConfigObjectInputImage *> oldEntries = input->images->items;
    input->images->removeAllItems();
    qDeleteAll(oldEntries);
    if (inputType() != ObjectInputImages)
        return;

    int index = 0;
    for (int a = 0; a < animations; ++a) {
        for (int s = 0; s < states; ++s) {
            for (int r = 0; r < rows; ++r) {
                for (int c = 0; c < columns; ++c) {
                    SfgConfigObjectInputImage *node = input->images->addNewItem();
                    node->setOrderId(QStringLiteral("%1,%2,%3,%4").arg(c).arg(r).arg(s).arg(a));
                    const QString &name = images.at(index++)->fileName;
                    // Names become relative to the project only when it has a file; an unsaved
                    // project keeps them as they are.
                    node->setFilename(fileName.isEmpty() || name.isEmpty() ? name : getRelativeFilename(name));
                }
            }
        }
    }
}

QString BwObjectProject::saveConfigToString()
{
    updateToConfig();
    return xmlText(document, 2);
}

QStringList BwObjectProject::sourceFiles()
{
    // Collects the project file, the import source, the configured file, and each named picture
    // and its mask in this grid and in the spare grid. Empty names are dropped at the end.
    QStringList files{fileName, importedFrom};
    if (config)
        files << expandFilename(config->filename(), true);
    for (const BwObjectProject *grid : {static_cast<const BwObjectProject *>(this),
                                        static_cast<const BwObjectProject *>(spareProject)}) {
        if (!grid)
            continue;
        for (const QSharedPointer<BwObjectImage> &picture : grid->images) {
            if (!picture->isEmpty())
                files << picture->expandFilename() << picture->expandHotspotFilename();
        }
    }
    files.removeAll(QString());
    return files;
}

bool BwObjectProject::isProtectedTarget(const QString &target)
{
    // A save target is refused when it is the file the project was imported from or the file its
    // configuration names.
    if (sameFile(target, importedFrom))
        return true;
    return config && !config->filename().isEmpty()
           && sameFile(target, expandFilename(config->filename(), true));
}

int BwObjectProject::saveConfigAs(const QString &target, BwProgress *progress)
{
    if (isProtectedTarget(target)) {
        reportProjectError(progress, tr("The project is not saved over '%1': the project was made from that file.")
                             .arg(isolatedPath(target)));
        return -1;
    }
    BwSafeFile file(target);
    // An empty target is reported without the file's error string.
    if (target.isEmpty() || !file.open(QIODevice::WriteOnly)) {
        reportProjectError(progress, QStringLiteral("Error opening file '%1'!").arg(target)
                                         + (target.isEmpty() ? QString() : QLatin1Char(' ') + file.errorString()));
        return -1;
    }
    // The grid is written into the configuration just before the document is serialized.
    updateToConfig();
    if (!writeXmlText(document, 2, &file) || !file.commit()) {
        reportProjectError(progress, tr("Error writing file '%1': %2").arg(isolatedPath(target), file.errorString()));
        return -1;
    }
    return 0;
}

int BwObjectProject::save(const QString &newFileName, BwProgress *progress)
{
    // Picture names are made absolute against the old location before fileName changes, and then
    // relative to the new one, so they keep naming the same files.
    if (!newFileName.isEmpty()) {
        const bool rebase = config && inputType() == ObjectInputImages;
        if (rebase) {
            for (const QSharedPointer<BwObjectImage> &picture : qAsConst(images)) {
                if (!picture->isEmpty())
                    picture->fileName = expandFilename(picture->fileName, true);
            }
        }
        fileName = newFileName;
        if (rebase) {
            for (const QSharedPointer<BwObjectImage> &picture : qAsConst(images)) {
                if (!picture->isEmpty())
                    picture->fileName = getRelativeFilename(picture->fileName);
            }
        }
    }
    int result = saveConfigAs(fileName, progress);
    // The project counts as saved once its file is written, even when a mask file then fails.
    if (result == 0)
        BwProject::resetModified();
    // The hotspot editor's mask files go with the project; those that fail
    // stay kept, so the project still counts as modified.
    if (result == 0 && !writeStagedHotspotMasks(progress))
        result = -1;
    return result;
}

void BwObjectProject::resetModified()
{
    updateToConfig();
    BwProject::resetModified();
}

bool BwObjectProject::isModified()
{
    // The grid is written into the configuration first, so a grid edit shows in what the base
    // class checks, and kept hotspot masks count as changes too.
    updateToConfig();
    return BwProject::isModified() || !stagedMasks.isEmpty();
}

QDir BwObjectProject::defaultTemplateDirectory()
{
    return userDataFolder("general/template/dir", {QStringLiteral("Verhoek"), QStringLiteral("Templates")});
}
