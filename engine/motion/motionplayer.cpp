/*
 * Keeps one model time inside [0, end] and moves it by frames, keys or the slider. These moves go
 * through seek, which does the clamping, so setRun has to give an end above 0 before play can
 * start anything. Reaching the end in advance clears the playing flag, and the next play starts
 * from 0.
 */
#include "motionplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void MotionPlayer::setRun(double end, double period)
{
    m_end = std::isfinite(end) && end > 0 ? end : 0;
    m_period = std::isfinite(period) && period > 0 ? period : Step;
    // Seeking to the current time pulls it back inside a shorter new run.
    seek(m_t);
}

void MotionPlayer::play()
{
    if (m_t >= m_end)
        m_t = 0;
    m_playing = m_end > 0;
}

void MotionPlayer::seek(double t)
{
    m_t = std::isfinite(t) ? std::clamp(t, 0.0, m_end) : 0;
}

void MotionPlayer::setSpeedIndex(int index)
{
    m_speed = std::clamp(index, 0, int(Speeds.size()) - 1);
}

std::string MotionPlayer::speedText(int index)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%g×", Speeds[std::clamp(index, 0, int(Speeds.size()) - 1)]);
    return buf;
}

bool MotionPlayer::advance(double realSeconds)
{
    // Written as a negation so that a NaN interval is refused too.
    if (!m_playing || !(realSeconds > 0))
        return false;
    const double before = m_t;
    seek(m_t + realSeconds * speed());
    if (m_t >= m_end)
        m_playing = false;
    return m_t != before;
}

bool MotionPlayer::key(MotionKey key)
{
    switch (key) {
    case MotionKey::Space:
        toggle();
        return true;
    case MotionKey::Left:
    case MotionKey::Right:
    case MotionKey::PeriodLeft:
    case MotionKey::PeriodRight: {
        const double by = key == MotionKey::Left || key == MotionKey::Right ? Step : m_period;
        const bool back = key == MotionKey::Left || key == MotionKey::PeriodLeft;
        pause();
        seek(m_t + (back ? -by : by));
        return true;
    }
    case MotionKey::Home:
        pause();
        seek(0);
        return true;
    case MotionKey::End:
        pause();
        seek(m_end);
        return true;
    }
    return false;
}

int MotionPlayer::sliderMaximum() const
{
    // The small subtraction absorbs rounding: 1.1 * 100 comes out just above 110 and would
    // otherwise give 111, while an end of 12.345 still rounds up to 1235.
    return int(std::ceil(m_end * SliderPerSecond - 1e-9));
}

int MotionPlayer::sliderPosition() const
{
    return int(std::lround(m_t * SliderPerSecond));
}

std::string MotionPlayer::timeText() const
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "t = %.1f", m_t);
    return buf;
}
