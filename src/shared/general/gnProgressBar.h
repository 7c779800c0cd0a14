#pragma once

#include <string>

// The progress of one long operation: thins its updates to one per step and
// ends the display when it goes out of scope.
class gnProgressBar {
  public:
    gnProgressBar() = default;
    ~gnProgressBar();
    gnProgressBar(const gnProgressBar &) = delete;
    gnProgressBar &operator=(const gnProgressBar &) = delete;

    // Processes pending window messages when the display begins.
    void SetPumpMessages(bool pump) { m_pumpMessages = pump; }
    void Begin(const std::string &message, double step = 0.01, double start = 0, int count = 1,
               double next = 0);
    // True when the fraction reaches the next step (any fraction when the
    // step is 0); the step then moves on by one.
    bool Advance(double fraction);
    // Shows the fraction when Advance accepts it.
    bool Update(double fraction);
    // Shows a new message with the last accepted fraction.
    bool SetMessage(const std::string &message);
    void End();

  private:
    std::string m_message;
    double m_step = 0;
    int m_count = 1;
    double m_next = 0;
    double m_value = 0;
    bool m_active = false;
    bool m_pumpMessages = false;
};
