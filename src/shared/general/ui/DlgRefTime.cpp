#include "shared/general/ui/DlgRefTime.h"

#include "Shared1/mfc/controls/ButtonJUVL.h"
#include "Shared1/mfc/controls/MessageIds.h"

#include <QDateEdit>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace zyl {

CDlgRefTime::CDlgRefTime() : CDialogJUVL(IDD, nullptr) {
    setWindowTitle("Reference Time");
    auto *layout = new QVBoxLayout(this);
    auto *frame = Control(IDC_FRAME, new QGroupBox("Select the Beginning (Reference) Time"));
    auto *grid = new QGridLayout(frame);
    grid->addWidget(new QLabel("Date:"), 0, 0);
    m_date = Control(IDC_DATE, new QDateEdit);
    m_date->setCalendarPopup(true);
    // The user's short date, with the year in four digits.
    QString format = QLocale::system().dateFormat(QLocale::ShortFormat);
    if (!format.contains("yyyy"))
        format.replace("yy", "yyyy");
    m_date->setDisplayFormat(format);
    grid->addWidget(m_date, 0, 1);
    grid->addWidget(new QLabel("Time:"), 1, 0);
    m_clock = Control(IDC_TIME, new QTimeEdit);
    m_clock->setDisplayFormat("HH:mm:ss");
    grid->addWidget(m_clock, 1, 1);
    layout->addWidget(frame);
    auto *row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(AddButton(mfc::IDOK, "Select"));
    layout->addLayout(row);
}

void CDlgRefTime::RunForTime(COleDateTime &time) {
    if (time.GetStatus() == COleDateTime::valid && time.GetYear() == 1899) {
        const QDateTime now = QDateTime::currentDateTime();
        time.SetDateTime(now.date().year(), now.date().month(), now.date().day(), now.time().hour(),
                         now.time().minute(), now.time().second());
    }
    m_time = time;
    DoModal();
    time.SetDateTime(m_time.GetYear(), m_time.GetMonth(), m_time.GetDay(), m_time.GetHour(),
                     m_time.GetMinute(), m_time.GetSecond());
}

bool CDlgRefTime::OnInitDialog() {
    CDialogJUVL::OnInitDialog();
    if (m_time.GetStatus() == COleDateTime::valid) {
        m_date->setDate(QDate(m_time.GetYear(), m_time.GetMonth(), m_time.GetDay()));
        m_clock->setTime(QTime(m_time.GetHour(), m_time.GetMinute(), m_time.GetSecond()));
    }
    return true;
}

void CDlgRefTime::OnOK() {
    const QDate date = m_date->date();
    const QTime clock = m_clock->time();
    m_time.SetDateTime(date.year(), date.month(), date.day(), clock.hour(), clock.minute(),
                       clock.second());
    CDialogJUVL::OnOK();
}

} // namespace zyl
