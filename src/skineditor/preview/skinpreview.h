#pragma once

#include "skineditor/skinlivepreview.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class BwWebPage;
class QGroupBox;
class QLabel;
class QThread;
class QTimer;
class QWebEngineView;
class Skin;
class SkinModel2;
class UpdatePreviewWorker;

Q_DECLARE_METATYPE(std::shared_ptr<Skin>)

// Live preview of a skin: the real player with the skin's generated script
// in a web view. Edits only mark the preview dirty; a 200 ms timer starts at
// most one generation per tick, from a copy of the skin taken then.
class SkinPreview : public SkinLivePreview
{
    Q_OBJECT

public:
    SkinPreview(const QString &name, Skin *skin, QWidget *parent);
    ~SkinPreview() override;

    // The preview of an editor window's skin, for DialogSkin2::setLivePreviewFactory.
    static SkinLivePreview *create(SkinModel2 *model, QWidget *window);

    // The skin changed: regenerate at the next tick.
    void updatePreviewFiles() override;
    void setTitle(const QString &text) override;

    QString previewFolder() const { return m_folder.path(); }
    QWebEngineView *webView() const { return m_view; }
    // The problem the preview shows instead of the skin; empty while it works.
    QString problem() const;

    // Sets the environment the web engine needs on this machine; runs
    // before the first web view is made.
    static void prepareWebEngine();

signals:
    void signalUpdateFiles(std::shared_ptr<Skin> skin, int generation);
    // A generated page finished loading (ok false: it did not).
    void pageLoaded(bool ok);

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void slotTimer();
    void reloadPage(int generation, const QString &error);
    void slotLoadFinished(bool ok);

private:
    void showProblem(const QString &text);
    void removeGenerationsBefore(int generation);

    QString m_name;
    Skin *m_skin;
    QTemporaryDir m_folder;
    QGroupBox *m_group = nullptr;
    QLabel *m_problem = nullptr;
    QWebEngineView *m_view = nullptr;
    BwWebPage *m_page = nullptr;
    QThread *m_thread = nullptr;
    UpdatePreviewWorker *m_worker = nullptr;
    QTimer *m_timer = nullptr;
    bool m_dirty = true;
    int m_requested = 0;    // last generation asked of the worker
    int m_shown = 0;        // generation of the page being shown
};
