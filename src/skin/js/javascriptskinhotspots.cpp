// The hotspot template class: the player draws each of its hotspots from a
// template of the skin.
#include "skin/js/javascriptskin.h"

#include "foundation/bwtexthelpers.h"
#include "skin/js/scripttext.h"
#include "skin/skin.h"
#include "skin/skinelementhotspot.h"

#include <QQueue>

namespace {

// Templates that are generated, breadth first; nothing below a template
// or below an element left out of the page is looked at.
QVector<SkinElementHotspot *> findTemplates(SkinElement *root)
{
    // Breadth-first walk. An element flagged notinhtml5 is skipped with its whole subtree, and a
    // hotspot is collected without walking into its children.
    QVector<SkinElementHotspot *> templates;
    QQueue<SkinElement *> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        SkinElement *element = queue.dequeue();
        if (element->notinhtml5)
            continue;
        if (auto *hotspot = dynamic_cast<SkinElementHotspot *>(element))
            templates.append(hotspot);
        else
            for (SkinElement *child : element->children)
                queue.enqueue(child);
    }
    return templates;
}

} // namespace

QStringList JavaScriptSkin::addHotspotTemplateCode(Skin *skin)
{
    const QVector<SkinElementHotspot *> templates = findTemplates(skin->root);
    if (templates.isEmpty())
        return {};

    QStringList body{
        QStringLiteral("this.__div=document.createElement('div');"),
        QStringLiteral("this.__div.setAttribute('style','position:absolute; left:0px;top:0px;visibility: inherit;');"),
        QString(),
        QStringLiteral("this.findElements=function(id,regex) {"),
        QStringLiteral("\treturn me.skin.findElements(id,regex);"),
        QStringLiteral("}"),
        QString(),
    };
    for (int n = 0; n < templates.size(); ++n) {
        SkinElementHotspot *t = templates.at(n);
        const bool last = n == templates.size() - 1;
        // m_mode stays 1 after the loop. The three lists are cleared so that each template's code
        // is collected on its own.
        m_mode = 1;
        m_codeElements.clear();
        m_codeInit.clear();
        m_codeTimer.clear();
        // The uid "_div" makes every "this._%1" of the template's root become this.__div, the div
        // created at the top of the body.
        t->uid = QStringLiteral("_div");
        // The template is passed as its own walk root, so getActions treats it as the template
        // element.
        getJavaScript(t, t, false);

        // The templates form one if / else if chain on hotspot.skinid, and the last one has no
        // condition. With templates A, B and C, A and B run on a matching skinid and C on any
        // other; a single template runs unconditionally.
        if (n != 0)
            body << QStringLiteral("} else");
        body << (last ? QStringLiteral("{") : QStringLiteral("if (hotspot.skinid=='%1') {").arg(jsText(t->id)));
        body += srcIntend(m_codeElements);
        body += srcIntend(m_codeInit);
        if (t->distort) {
            body << QStringLiteral("\tthis.bwUse3d=true;")
                 << QStringLiteral("\tthis.bw3dDistance=%1;").arg(jsNumber(t->distortdistance));
        }
        // The template's timer lines go into hotspotTimerEvent, which is also called once at once.
        if (!m_codeTimer.isEmpty()) {
            body << QStringLiteral("\tthis.hotspotTimerEvent=function() {");
            body += srcIntend(srcIntend(timerBody(QStringLiteral("hotspotTimer"), m_codeTimer)));
            body << QStringLiteral("\t}") << QStringLiteral("\tthis.hotspotTimerEvent();");
        }
        if (last)
            body << QStringLiteral("}");
    }

    // Each hotspot gets an instance of this class. The two arrays hold the pressed and over flags
    // that addTracking's code sets and tests through me.
    QStringList lines{
        QStringLiteral("\tfunction SkinHotspotClass(skinObj,hotspot) {"),
        QStringLiteral("\t\tvar me=this;"),
        QStringLiteral("\t\tvar flag=false;"),
        QStringLiteral("\t\tthis.player=skinObj.player;"),
        QStringLiteral("\t\tthis.skin=skinObj;"),
        QStringLiteral("\t\tthis.hotspot=hotspot;"),
        QStringLiteral("\t\tthis.elementMouseDown=new Array();"),
        QStringLiteral("\t\tthis.elementMouseOver=new Array();"),
    };
    lines += srcIntend(srcIntend(body));
    lines << QStringLiteral("\t};")
          << QStringLiteral("\tthis.addSkinHotspot=function(hotspot) {")
          << QStringLiteral("\t\treturn new SkinHotspotClass(me,hotspot);")
          << QStringLiteral("\t}");
    return lines;
}
