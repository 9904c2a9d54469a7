#pragma once

#include <QDialog>
#include <QList>

class BwProgress;
class BwProgressDialogSub;

// Modal window that shows a long operation's progress on up to five nested
// levels, a Cancel button and a warning box for each reported error. It is
// visible from construction until its owner destroys it.
class BwProgressDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int LevelCount = 5;

    explicit BwProgressDialog(QWidget *parent = nullptr);
    ~BwProgressDialog() override;

    // The level at the current level index; null past the last level.
    BwProgress *getProgress();
    int currentLevel() const { return m_currentLevel; }
    void setCurrentLevel(int level) { m_currentLevel = level; }

    virtual bool canceled();
    virtual void setCanceled(bool canceled);
    virtual void reportError(const QString &message);

public slots:
    void cancelPressed();
    // Escape cancels the operation instead of hiding the window.
    void reject() override;

protected:
    // The window stays until its owner destroys it.
    void closeEvent(QCloseEvent *event) override;

private:
    bool m_canceled = false;
    int m_currentLevel = 0;
    QList<BwProgressDialogSub *> m_levels;
};
