#pragma once

class QDockWidget;
class QMainWindow;
class CMainPropertiesBar;
class CMetadataBar;

// The main frame's two sizable panes, Properties and Metadata: docked on the
// right as two tabs of one group with Properties in front, shown and hidden
// by their "Toolbars" commands, and answering the frame's pane messages.
class FrameDockPanes {
  public:
    static constexpr int kMetadataToggle = 40787;
    static constexpr int kPropertiesToggle = 40788;

    FrameDockPanes() = default;
    FrameDockPanes(const FrameDockPanes &) = delete;
    FrameDockPanes &operator=(const FrameDockPanes &) = delete;
    ~FrameDockPanes();

    void CreatePanes(QMainWindow *frame);
    bool IsPaneToggle(int command) const {
        return command == kMetadataToggle || command == kPropertiesToggle;
    }
    bool IsPaneVisible(int command) const;
    // Inverts the pane's visibility; shown again, it is back in its group.
    void TogglePane(int command);

    CMainPropertiesBar *Properties() const { return m_properties; }
    CMetadataBar *Metadata() const { return m_metadata; }

  private:
    QDockWidget *Pane(int command) const;

    CMainPropertiesBar *m_properties = nullptr;
    CMetadataBar *m_metadata = nullptr;
};
