#pragma once

#include <QPoint>
#include <QSplashScreen>
#include <memory>
#include <string>

namespace zyl {

// The picture shown while the program starts. The user may drag it while
// the start-up processes events, but cannot close it: only Close does.
class CSplashWnd : public QSplashScreen {
    Q_OBJECT
  public:
    CSplashWnd();

    void SetBitmapFile(const std::string &path);
    // Loads the picture and shows it centred on the screen; false, and
    // nothing shown, when the picture cannot be read.
    bool CreateSplash();
    // Lets the splash close and closes it.
    void Close();

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

  protected:
    void closeEvent(QCloseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    std::string m_path;
    int m_width = 0;
    int m_height = 0;
    bool m_allowClose = false;
    bool m_dragging = false;
    QPoint m_grabOffset;
};

// The splash of "PellucorSplash.bmp" in the folder (the program's own when
// empty), shown; null when there is no readable picture, and the start-up
// goes on without one.
std::unique_ptr<CSplashWnd> StartSplash(const std::string &folder = {});

} // namespace zyl
