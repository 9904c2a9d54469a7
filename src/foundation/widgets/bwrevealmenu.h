#pragma once

#include <QPoint>

#include <functional>

class QWidget;

// Runs the one-entry "Open in Finder" context menu at a global position.
void execRevealMenu(const QPoint &globalPos, QWidget *parent, const std::function<void()> &reveal);
