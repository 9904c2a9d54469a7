#pragma once

#include "skin/skinconfigmaps.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class Skin;
class SkinElementAction;
class SkinElementModifier;
class SlmConfigSkinElement;
class ZipFile;

// A skin element: the plain kind and the base of every other kind. An
// element owns its children, actions and modifiers; its position is an
// offset from an anchor point on its parent's box.
class SkinElement
{
public:
    explicit SkinElement(Skin *skin);
    SkinElement(const SkinElement &other) = default;

    // Absolute position of the anchor point on the parent's box.
    virtual int ax();
    virtual int ay();
    virtual ~SkinElement();
    // Absolute position: anchor point plus offset.
    virtual int x();
    virtual int y();
    virtual int rx();
    virtual int ry();
    virtual int w();
    virtual int h();
    // Moves to an absolute position, snapped to the skin's grid on request.
    virtual void setX(int x, bool snap);
    virtual void setY(int y, bool snap);
    virtual void changeX(int dx);
    virtual void changeY(int dy);
    virtual bool hitTest(int x, int y, bool exact);
    virtual bool overlapTest(const QRect &r);
    // Writes the element's record, its media and its children's records.
    virtual void save(SlmConfigSkinElement *node, ZipFile *zip, int *counter);
    // Fills the element from its record and loads its children.
    virtual void load(SlmConfigSkinElement *node, ZipFile *zip);
    virtual QRect rect();
    virtual QPoint pos();
    virtual QRect selectRect(bool noClones);
    virtual QRect outlineRect(bool noClones);
    virtual SkinElementType elementType() const;

    // Changes the anchor (0..8) keeping the absolute position.
    void setAnchor(int a);

    // Tree operations.
    void setParent(SkinElement *p);
    void insertElement(int index, SkinElement *e);
    int addElement(SkinElement *e);
    bool removeElement(SkinElement *e);
    bool findElement(SkinElement *e) const;
    SkinElement *findElement(const QString &id, bool regex) const;
    SkinElement *findElement(const QRegularExpression &rx) const;
    SkinElement *findElement(int x, int y, bool exact);
    SkinElement *findTargetElement(const QString &target, bool regex);
    void gatherIDs(QStringList *list) const;
    void setAllMarked(bool m);
    int visibleCount(int depth);
    int count() const;

    // Creates the element a record describes, loads it and appends it as
    // the last child; null when the record is skipped.
    SkinElement *loadChild(SlmConfigSkinElement *node, ZipFile *zip);

    int relX = 0;             // offset from the anchor point ("x")
    int relY = 0;             // ("y")
    int anchor = 0;
    int center = 4;
    SkinElement *parent = nullptr;
    QString id;
    QString uid;
    QString hotspotproxy;
    float alpha = 1.0f;
    float angle = 0.0f;
    float scalex = 1.0f;
    float scaley = 1.0f;
    bool visible = true;
    bool handcursor = false;
    bool notinflash = false;
    bool notinhtml5 = false;
    bool marked = false;
    bool guivisible = true;
    bool treeopen = true;
    bool guilock = false;
    int treedepth = 0;
    Skin *skin;
    QVector<SkinElement *> children;
    QVector<SkinElementAction *> actions;
    QVector<SkinElementModifier *> modifiers;

protected:
    // Media of the kinds. With an archive the key holds the member name
    // (uid + suffix) and the bytes go into the archive; without one the key
    // holds the bytes as base64 text, and an empty text writes nothing.
    void saveImageMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key,
                         const char *suffix, const QImage &image) const;
    void saveDataMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key,
                        const char *suffix, const QByteArray &data) const;
    // A missing or empty key, or a missing member, gives empty media; a
    // member that is no readable picture too, and the skin is told.
    QImage loadImageMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key) const;
    static QByteArray loadDataMedium(SlmConfigSkinElement *node, ZipFile *zip, const char *key);
    // Tells the skin that the picture name of this element is left out, and why.
    void reportUnreadPicture(const QString &name, const QString &reason) const;

private:
    void loadActionsAndModifiers(SlmConfigSkinElement *node);
    SkinElement *findFirst(const std::function<bool(const SkinElement *)> &match) const;
};
