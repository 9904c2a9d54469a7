#pragma once

#include <QString>
#include <QStringList>

class Skin;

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

    // The lines of "skin.js", without line ends.
    QStringList getCode(Skin *skin);
    // Writes every collected image file under folder; appends each absolute
    // path to files (when not null). Returns false when a file could not be written.
    bool saveFiles(const QString &folder, QStringList *files);

private:
    QString m_imagePath;
    bool m_svgToPng = false;
};
