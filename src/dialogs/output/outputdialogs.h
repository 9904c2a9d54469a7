#pragma once

class BwObjectProject;
class DialogObjectOutput;
class QWidget;
class SfgConfigObjectOutputItem;

// The settings dialog of an output item's kind (HTML5, Flash, QuickTime VR);
// null for any other node class.
DialogObjectOutput *createOutputDialog(QWidget *parent, BwObjectProject *project, SfgConfigObjectOutputItem *item);
