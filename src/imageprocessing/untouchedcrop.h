#pragma once

#include <QDomNode>
#include <QSize>
#include <QString>

class SfgConfigObjectCrop;

// The crop node of the project while an editor shows its pictures. An
// editor sets a crop without a size to the whole picture when it loads one;
// that is no edit of the user's, so an editor closed untouched puts the
// node back as it found it.
class UntouchedCrop
{
public:
    explicit UntouchedCrop(SfgConfigObjectCrop *crop);

    // Sets a crop without a size to the whole picture; true when it did.
    bool fill(QSize picture);
    // Puts the node back as it was before fill(), unless nothing was filled
    // or the crop has been changed since.
    void restore();

private:
    SfgConfigObjectCrop *m_crop;
    QDomNode m_before;
    QString m_filled;
};
