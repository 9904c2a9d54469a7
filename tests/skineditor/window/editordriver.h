/*
 * Wraps one skin editor window for tests. The constructor shows the window and waits until it is
 * exposed, and the destructor marks its undo stack clean before deleting it. Actions are found by
 * their visible text. Mouse input is sent straight to a widget with sendEvent, so each gesture has
 * been handled when the call returns. draw chains a tool choice, a canvas drag and a read of the
 * model's active element.
 */
#pragma once

#include "skineditor/skinmodel2.h"
#include "skineditor/window/dialogskin2.h"
#include "skineditor/window/skineditor2.h"
#include "skineditor/window/skintree.h"
#include "skin/skinconfigmaps.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QUndoStack>
#include <QTest>

// Drives a skin editor window the way a user does: actions by their text,
// mouse gestures on the canvas and the tree in skin pixels.
class EditorDriver
{
public:
    EditorDriver()
    {
        initConfigMaps();
        window = new DialogSkin2(nullptr, nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    ~EditorDriver()
    {
        // window is a QPointer, so it is null here when the dialog is already gone, as after
        // accept in the close tests.
        if (window) {
            window->undoStack()->setClean();
            delete window.data();
        }
    }

    SkinModel2 *model() const { return window->model(); }
    SkinEditor2 *canvas() const { return window->canvas(); }
    SkinTree *tree() const { return window->tree(); }
    QUndoStack *stack() const { return window->undoStack(); }

    // Matches the exact text, mnemonic ampersand included ("&Select"). The first match wins; when
    // nothing matches it warns and returns null.
    QAction *action(const QString &text) const
    {
        for (QAction *a : window->findChildren<QAction *>()) {
            if (a->text() == text)
                return a;
        }
        qWarning("no action %s", qPrintable(text));
        return nullptr;
    }
    void trigger(const QString &text) const { action(text)->trigger(); }
    void chooseTool(const QString &text) const { action(text)->setChecked(true); }

    static void send(QWidget *w, QEvent::Type type, QPoint p, Qt::MouseButton button,
                     Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
    {
        QMouseEvent event(type, QPointF(p), w->mapToGlobal(QPointF(p)), button, buttons, modifiers);
        QApplication::sendEvent(w, &event);
    }
    // A press, moves in steps and a release, in widget pixels.
    static void drag(QWidget *w, QPoint from, QPoint to, Qt::KeyboardModifiers modifiers = {})
    {
        send(w, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, modifiers);
        // Moves at quarter steps. QPoint division rounds each coordinate, and the fourth move
        // lands exactly on to.
        for (int i = 1; i <= 4; ++i)
            send(w, QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton, modifiers);
        send(w, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    static void click(QWidget *w, QPoint p, Qt::KeyboardModifiers modifiers = {})
    {
        send(w, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, modifiers);
        send(w, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, modifiers);
    }

    // Draws an element with a creation tool; returns the new element.
    SkinElement *draw(const QString &tool, QRect r) const
    {
        chooseTool(tool);
        // bottomRight is inclusive, so QRect(10, 20, 100, 40) drags from (10, 20) to (109, 59) and
        // makes a 100 x 40 element.
        drag(canvas(), r.topLeft(), r.bottomRight());
        return model()->activeElement();
    }
    SkinElement *find(const QString &id) const { return model()->root->findElement(id, false); }
    QStringList selectedIds() const
    {
        QStringList ids;
        for (SkinElement *e : model()->selection())
            ids << e->id;
        return ids;
    }

    QPointer<DialogSkin2> window;
};
