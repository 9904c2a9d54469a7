/*
 * Binds eight text fields describing the movie, each read by its key with an empty default; clear
 * walks the same eight keys and writes empty text to each.
 */
#pragma once

#include "project/sfgconfigvalues.h"

// The movie's metadata, element "userdata".
class SfgConfigObjectUserdata : public BwConfigNode
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString description READ description WRITE setDescription)
    Q_PROPERTY(QString author READ author WRITE setAuthor)
    Q_PROPERTY(QString dateTime READ dateTime WRITE setDateTime)
    Q_PROPERTY(QString copyright READ copyright WRITE setCopyright)
    Q_PROPERTY(QString source READ source WRITE setSource)
    Q_PROPERTY(QString information READ information WRITE setInformation)
    Q_PROPERTY(QString comment READ comment WRITE setComment)

public:
    explicit SfgConfigObjectUserdata(const QDomNode &node) : BwConfigNode(node) {}

    // dateTime is free text under "datetime"; nothing here parses or checks its format.
    SFG_STRING_VALUE(title, setTitle, "title", "")
    SFG_STRING_VALUE(description, setDescription, "description", "")
    SFG_STRING_VALUE(author, setAuthor, "author", "")
    SFG_STRING_VALUE(dateTime, setDateTime, "datetime", "")
    SFG_STRING_VALUE(copyright, setCopyright, "copyright", "")
    SFG_STRING_VALUE(source, setSource, "source", "")
    SFG_STRING_VALUE(information, setInformation, "information", "")
    SFG_STRING_VALUE(comment, setComment, "comment", "")

    // Empties the eight texts; missing elements stay missing.
    void clear()
    {
        // This list must name the same eight keys as the accessors above; a key added to the
        // accessors but not here would keep its text after clear.
        for (const char *key : {"author", "copyright", "comment", "datetime", "title", "source",
                                "description", "information"})
            writeValueString(key, QString());
    }
};
