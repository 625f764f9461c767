// wavgen: synthesises the game's ten sound effects as 16-bit mono PCM WAV files.
// Usage: wavgen <output folder>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<double>;

// A fixed noise generator, so every build writes the same bytes.
class CNoise {
public:
    double Next()
    {
        m_nState = m_nState * 1664525u + 1013904223u;
        return static_cast<double>(m_nState >> 8) / static_cast<double>(1u << 23) - 1.0;
    }

private:
    std::uint32_t m_nState = 0x2545f491u;
};

// One-pole low-pass; cutoff in Hz, may change per sample.
class CLowPass {
public:
    double Step(double x, double cutoff)
    {
        const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
        m_y += a * (x - m_y);
        return m_y;
    }

private:
    double m_y = 0.0;
};

// Second-order filter (the usual audio-cookbook biquads); coefficients may be reset per sample.
class CBiquad {
public:
    void BandPass(double f, double q) { Set(f, q, 0); }
    void HighPass(double f, double q) { Set(f, q, 1); }
    void LowPass(double f, double q) { Set(f, q, 2); }
    double Step(double x)
    {
        const double y = m_b0 * x + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    void Set(double f, double q, int kind)
    {
        const double w = 2.0 * kPi * std::min(f, 0.45 * kRate) / kRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        if (kind == 0) {
            b0 = alpha;
            b2 = -alpha;
        } else if (kind == 1) {
            b0 = (1 + c) / 2;
            b1 = -(1 + c);
            b2 = (1 + c) / 2;
        } else {
            b0 = (1 - c) / 2;
            b1 = 1 - c;
            b2 = (1 - c) / 2;
        }
        const double a0 = 1 + alpha;
        m_b0 = b0 / a0;
        m_b1 = b1 / a0;
        m_b2 = b2 / a0;
        m_a1 = -2 * c / a0;
        m_a2 = (1 - alpha) / a0;
    }
    double m_b0 = 0, m_b1 = 0, m_b2 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

Samples Make(double seconds, const std::function<double(double t, int i)>& fn)
{
    Samples out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = fn(static_cast<double>(i) / kRate, static_cast<int>(i));
    return out;
}

double Rms(const Samples& s)
{
    double sum = 0.0;
    for (double v : s)
        sum += v * v;
    return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// Every effect leaves at the same loudness: the RMS over the whole file is brought to kTargetRms
// (-17 dBFS). Peaks a sharp sound would push past full scale are rounded off by a soft knee above
// kKnee instead, and the level is measured again, until both hold.
constexpr double kTargetRms = 0.1413;
constexpr double kKnee = 0.7;

double SoftLimit(double v)
{
    const double a = std::abs(v);
    if (a <= kKnee)
        return v;
    const double room = 0.98 - kKnee;
    return std::copysign(kKnee + room * std::tanh((a - kKnee) / room), v);
}

// Short fades at both ends keep the cut-offs from clicking; an attack marked sharp keeps its
// first sample instead of fading in.
void Finish(Samples& s, bool bSharpAttack)
{
    const std::size_t nFade = std::min<std::size_t>(s.size() / 4, kRate / 400);
    for (std::size_t i = 0; i < nFade; ++i) {
        const double g = static_cast<double>(i) / static_cast<double>(nFade);
        if (!bSharpAttack)
            s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
    for (int pass = 0; pass < 8; ++pass) {
        const double rms = Rms(s);
        if (rms <= 0.0)
            return;
        const double gain = kTargetRms / rms;
        for (double& v : s)
            v = SoftLimit(v * gain);
        if (std::abs(Rms(s) / kTargetRms - 1.0) < 0.01)
            break;
    }
}

double Saw(double phase) { return 2.0 * (phase - std::floor(phase)) - 1.0; }
double Square(double phase) { return phase - std::floor(phase) < 0.5 ? 1.0 : -1.0; }

// Quack: a buzzy sawtooth that falls in pitch, through a nasal low-pass.
Samples Duck()
{
    double phase = 0.0;
    CLowPass lp;
    return Make(0.26, [&](double t, int) {
        phase += (620.0 - 900.0 * t) / kRate;
        const double env = std::sin(kPi * t / 0.26) * (0.75 + 0.25 * std::sin(2 * kPi * 30 * t));
        return lp.Step(Saw(phase), 1800.0) * env;
    });
}

// Boing: a sine whose pitch drops and wobbles as it dies away.
Samples Ball()
{
    double phase = 0.0;
    return Make(0.4, [&](double t, int) {
        const double f = 140.0 + 300.0 * std::exp(-t * 9.0) + 25.0 * std::sin(2 * kPi * 14 * t);
        phase += f / kRate;
        return std::sin(2 * kPi * phase) * std::exp(-t * 7.0);
    });
}

// Screech and meep-meep: a tyre squeal (narrow noise around 2.6 kHz, wavering), then a
// two-note horn, each blip a reedy square pair.
Samples Race()
{
    CNoise noise;
    CBiquad squeal;
    CLowPass horn;
    double a = 0.0;
    double b = 0.0;
    return Make(0.31, [&](double t, int) {
        double v = 0.0;
        if (t < 0.15) {
            squeal.BandPass(2600.0 + 300.0 * std::sin(2 * kPi * 23 * t) - 2000.0 * t, 14.0);
            const double env = std::min(1.0, t / 0.01) * (1.0 - t / 0.15);
            v += 9.0 * squeal.Step(noise.Next()) * env;
        }
        for (const double start : {0.155, 0.235}) {
            const double since = t - start;
            if (since >= 0.0 && since < 0.07) {
                a += 740.0 / kRate;
                b += 930.0 / kRate;
                const double env = std::min(1.0, since / 0.004) * std::min(1.0, (0.07 - since) / 0.01);
                v += horn.Step(Square(a) + 0.7 * Square(b), 2400.0) * 0.8 * env;
            }
        }
        return v;
    });
}

// Ping: a bell-like pair of partials ringing out.
Samples Light()
{
    return Make(0.45, [](double t, int) {
        return (std::sin(2 * kPi * 1760 * t) + 0.4 * std::sin(2 * kPi * 4400 * t) * std::exp(-t * 12.0)) *
               std::exp(-t * 9.0);
    });
}

// A prize wheel running down: the pointer ticks over the pegs, ever slower, over a soft whirr
// that fades as the wheel stops; about 1.2 seconds.
Samples Spinner()
{
    CNoise noise;
    CBiquad tick;
    tick.BandPass(2800.0, 3.0);
    CLowPass whirr;
    double nextClick = 0.0;
    double lastClick = -1.0;
    double gap = 0.018;
    constexpr double kLength = 1.25;
    return Make(kLength, [&](double t, int) {
        if (t >= nextClick) {
            lastClick = nextClick;
            gap *= 1.11;
            nextClick += gap;
        }
        const double since = t - lastClick;
        const double click = (std::sin(2 * kPi * 2300 * since) * 0.6 + tick.Step(noise.Next()) * 1.5) *
                             std::exp(-since * 300.0);
        const double run = 1.0 - t / kLength;
        return click * (0.5 + 0.5 * run) + 0.25 * whirr.Step(noise.Next(), 400.0) * run * run;
    });
}

// Honk: two detuned reedy squares, swelling and stopping.
Samples Clown()
{
    double a = 0.0;
    double b = 0.0;
    CLowPass lp;
    return Make(0.38, [&](double t, int) {
        const double bend = 1.0 + 0.04 * std::sin(2 * kPi * 6 * t);
        a += 330.0 * bend / kRate;
        b += 415.0 * bend / kRate;
        const double env = std::min(1.0, t / 0.03) * std::min(1.0, (0.38 - t) / 0.08);
        return lp.Step(Square(a) + 0.8 * Square(b), 2200.0) * env;
    });
}

// Bang and fizzle: a crack in the first few milliseconds, then sparks crackling ever more
// sparsely over a hiss whose brightness falls away; about 0.45 seconds.
Samples Rocket()
{
    CNoise noise;
    CNoise sparks;
    CBiquad crack;
    crack.HighPass(300.0, 0.7);
    CBiquad hiss;
    CBiquad spark;
    spark.BandPass(3500.0, 1.5);
    double sparkLevel = 0.0;
    return Make(0.46, [&](double t, int) {
        double v = 0.0;
        if (t < 0.03)
            v += crack.Step(noise.Next()) * std::exp(-t * 220.0) * 1.6;
        // A spark fires at random, less often as the fizzle dies.
        const double density = 0.02 * std::exp(-t * 4.0);
        if ((sparks.Next() + 1.0) * 0.5 < density)
            sparkLevel = 0.9 * std::exp(-t * 3.0);
        sparkLevel *= 0.93;
        v += spark.Step(noise.Next() * sparkLevel);
        hiss.LowPass(6000.0 * std::exp(-t * 5.5) + 400.0, 0.7);
        const double fizzle = std::min(1.0, t / 0.01) * std::exp(-t * 6.0);
        v += 0.35 * hiss.Step(noise.Next()) * fizzle;
        return v;
    });
}

// Pop: a sharp burst of bright noise over a tiny thump.
Samples Balloon()
{
    CNoise noise;
    return Make(0.12, [&](double t, int) {
        return noise.Next() * std::exp(-t * 60.0) + 0.6 * std::sin(2 * kPi * 110 * t) * std::exp(-t * 40.0);
    });
}

// Thwock: the cork leaving the barrel, a hollow pop ringing near 800 Hz that sags in pitch, with
// a puff of air; about 90 ms, full strength from the first sample and nothing below 200 Hz.
Samples Shoot()
{
    CNoise noise;
    CBiquad puff;
    puff.BandPass(2500.0, 0.8);
    CBiquad clean;
    clean.HighPass(200.0, 0.7);
    double phase = 0.0;
    double body = 0.0;
    return Make(0.09, [&](double t, int) {
        phase += (620.0 + 260.0 * std::exp(-t * 60.0)) / kRate;
        body += 1180.0 / kRate;
        const double pop = std::sin(2 * kPi * phase + 1.2) * std::exp(-t * 55.0) +
                           0.4 * std::sin(2 * kPi * body) * std::exp(-t * 90.0);
        const double air = puff.Step(noise.Next()) * std::exp(-t * 70.0) * 1.2;
        return clean.Step(pop + air);
    });
}

// Clack-clack: the spring drawn back with a short slide of metal on metal and a clack, then
// pushed home with a second, heavier slide and clack; about 0.36 seconds.
Samples Cock()
{
    CNoise noise;
    CBiquad slide;
    CBiquad ring1;
    ring1.BandPass(1900.0, 12.0);
    CBiquad ring2;
    ring2.BandPass(3300.0, 10.0);
    CBiquad knock;
    knock.BandPass(520.0, 4.0);
    struct Stroke {
        double slideStart, clack, pitch;
    };
    constexpr Stroke kStrokes[] = {{0.0, 0.045, 1.0}, {0.17, 0.22, 0.8}};
    return Make(0.36, [&](double t, int) {
        double excite = 0.0;
        double slideNoise = 0.0;
        for (const Stroke& s : kStrokes) {
            if (t >= s.slideStart && t < s.clack) {
                const double u = (t - s.slideStart) / (s.clack - s.slideStart);
                slide.BandPass((3000.0 + 3000.0 * u) * s.pitch, 2.0);
                slideNoise += noise.Next() * 0.35 * u;
            }
            const double since = t - s.clack;
            if (since >= 0.0 && since < 0.004)
                excite += noise.Next() * (1.0 - since / 0.004);
        }
        return slide.Step(slideNoise) + 6.0 * ring1.Step(excite) + 5.0 * ring2.Step(excite) +
               4.0 * knock.Step(excite);
    });
}

void Put16(std::string& out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>(v >> 8));
}

void Put32(std::string& out, std::uint32_t v)
{
    Put16(out, static_cast<std::uint16_t>(v & 0xffff));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
}

bool WriteWav(const std::string& strPath, Samples s, bool bSharpAttack)
{
    Finish(s, bSharpAttack);
    const auto nData = static_cast<std::uint32_t>(s.size() * 2);
    std::string out = "RIFF";
    Put32(out, 36 + nData);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, nData);
    for (double v : s) {
        const long n = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(n)));
    }
    std::ofstream file(strPath, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavgen <output folder>\n");
        return 2;
    }
    const std::string strFolder = argv[1];
    struct Sound {
        const char* pszName;
        Samples (*make)();
        bool bSharpAttack;
    };
    const Sound sounds[] = {
        {"SDuck.wav", Duck, false},     {"SBall.wav", Ball, false},       {"SRace.wav", Race, false},
        {"SLight.wav", Light, true},    {"SSpinner.wav", Spinner, true},  {"SClown.wav", Clown, false},
        {"SRocket.wav", Rocket, true},  {"SBallon.wav", Balloon, true},   {"SShoot.wav", Shoot, true},
        {"SCock.wav", Cock, true},
    };
    for (const Sound& sound : sounds) {
        const std::string strPath = strFolder + "/" + sound.pszName;
        if (!WriteWav(strPath, sound.make(), sound.bSharpAttack)) {
            std::fprintf(stderr, "wavgen: cannot write %s\n", strPath.c_str());
            return 1;
        }
    }
    return 0;
}
