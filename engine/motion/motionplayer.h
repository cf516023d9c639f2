#pragma once
// The player of the motion window, shared by every face: model time advanced
// by the real time elapsed times the speed (a dropped frame never slows the
// motion), the steps the keys and buttons make, and the "t = 12.3" readout.
// The face calls advance() from its frame clock and pause() when hidden.

#include <array>
#include <string>

enum class MotionKey { Space, Left, Right, PeriodLeft, PeriodRight, Home, End };

class MotionPlayer {
public:
    // 1× is one model second per real second.
    static constexpr std::array<double, 7> Speeds{0.1, 0.25, 0.5, 1, 2, 5, 10};
    static constexpr double Step = 0.1;
    // Positions of the time slider per model second.
    static constexpr int SliderPerSecond = 100;

    // A new run: its end and its period; the time is kept inside [0, end].
    void setRun(double end, double period);
    double end() const { return m_end; }

    double time() const { return m_t; }
    bool playing() const { return m_playing; }
    // Starts from 0 again when at the end.
    void play();
    void pause() { m_playing = false; }
    void toggle() { m_playing ? pause() : play(); }
    void seek(double t);
    void rewind() { seek(0); }

    int speedIndex() const { return m_speed; }
    double speed() const { return Speeds[m_speed]; }
    void setSpeedIndex(int index);
    // "0.1×", "0.25×", ..., "10×".
    static std::string speedText(int index);

    // The time moves on by 'realSeconds' times the speed while playing, and
    // stops at the end. True when the time changed.
    bool advance(double realSeconds);

    // Space plays and pauses, the arrows step by 0.1 or by a period, Home and
    // End go to the ends. Stepping pauses. True when the key was the player's.
    bool key(MotionKey key);

    // The slider's range and position, in SliderPerSecond steps.
    int sliderMaximum() const;
    int sliderPosition() const;
    void seekSlider(int position) { seek(double(position) / SliderPerSecond); }

    // "t = 12.3".
    std::string timeText() const;
    // ▶'s accessible name, the act it makes: "Пуск", "Пауза" while playing.
    static const char *playName(bool playing) { return playing ? "Пауза" : "Пуск"; }

private:
    double m_t = 0;
    double m_end = 0;
    double m_period = 0;
    bool m_playing = false;
    int m_speed = 3;
};
