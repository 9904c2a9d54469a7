#pragma once

#include <QString>

// Why the program's readers can't take the picture file at path, as a short
// text for the user (the reader's error, or what the file's header shows of
// a kind they refuse, such as a grey JPEG); empty when they can. A JPEG's
// header is read only, other files are decoded whole.
QString bwPictureFileProblem(const QString &path);

// Reasons the readers give for files that hold too little to be a picture.
QString bwEmptyPictureFileReason();
QString bwCutShortPictureFileReason();
