#pragma once

class QString;
class QWidget;

// Whether the project takes a grid of that size; when it does not, a warning
// titled title says so over parent.
bool checkGridSize(QWidget *parent, const QString &title, int columns, int rows, int states, int animations);
