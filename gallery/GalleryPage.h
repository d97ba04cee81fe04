#pragma once
// The gallery window's web page: picture clicks are cancelled and reported
// instead of shown, and nothing may open another browser window.
#include <QUrl>
#include <QWebEnginePage>

namespace tilora {

class GalleryPage : public QWebEnginePage {
    Q_OBJECT
public:
    GalleryPage(const QString& galleryHost, QObject* parent);

signals:
    // A picture of the gallery was clicked; its navigation has been cancelled.
    void pictureClicked(const QUrl& url);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    QString m_galleryHost;
};

}  // namespace tilora
