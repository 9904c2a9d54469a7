/*
 * Text elements save the rectangle's box, border and background first, then the text, its
 * alignment, colour and layout flags; loading reads them in the same order.
 */
#include "skin/skinelementtext.h"

#include "skin/slmconfigskinelement.h"

void SkinElementText::save(SlmConfigSkinElement *node, ZipFile *zip, int *counter)
{
    SkinElementRectangle::save(node, zip, counter);
    node->setText(text);
    node->setTextAlign(textalign);
    node->setTextColor(textcolor);
    node->setTextExec(textexecute);
    node->setAutoSize(autosize);
    node->setWordWrap(wordwrap);
    node->setScrollBar(scrollbar);
}

void SkinElementText::load(SlmConfigSkinElement *node, ZipFile *zip)
{
    SkinElementRectangle::load(node, zip);
    text = node->text();
    textalign = node->textAlign();
    textcolor = node->textColor();
    textexecute = node->textExec();
    autosize = node->autoSize();
    wordwrap = node->wordWrap();
    scrollbar = node->scrollBar();
}
