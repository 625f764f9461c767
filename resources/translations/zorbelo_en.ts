<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CGameView</name>
    <message numerus="yes">
        <source>%1, %n points</source>
        <translation>
            <numerusform>%1, %n point</numerusform>
            <numerusform>%1, %n points</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Try again. New best score: %1.</source>
        <translation>
            <numerusform>Try again. New best score: %1.</numerusform>
            <numerusform>Try again. New best scores: %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Goals</name>
    <message numerus="yes">
        <source>Pop %n Balloon(s) in %1 shots.</source>
        <translation>
            <numerusform>Pop %n Balloon in %1 shots.</numerusform>
            <numerusform>Pop %n Balloons in %1 shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pop %n Balloon(s) in %n shots.</source>
        <translation>
            <numerusform>Pop %n Balloon in %n shots.</numerusform>
            <numerusform>Pop %n Balloons in %n shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pop the same color Balloon %n time(s) in a row.</source>
        <translation>
            <numerusform>Pop the same color Balloon %n time in a row.</numerusform>
            <numerusform>Pop the same color Balloon %n times in a row.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit %n Flag(s) in %1 shots.</source>
        <translation>
            <numerusform>Hit %n Flag in %1 shots.</numerusform>
            <numerusform>Hit %n Flags in %1 shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit %n Flag(s) in a row.</source>
        <translation>
            <numerusform>Hit %n Flag in a row.</numerusform>
            <numerusform>Hit %n Flags in a row.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit the same Flag %n time(s) in a row.</source>
        <translation>
            <numerusform>Hit the same Flag %n time in a row.</numerusform>
            <numerusform>Hit the same Flag %n times in a row.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit the Duck %n time(s) in %1 shots.</source>
        <translation>
            <numerusform>Hit the Duck %n time in %1 shots.</numerusform>
            <numerusform>Hit the Duck %n times in %1 shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit the Duck %n time(s) in a row</source>
        <translation>
            <numerusform>Hit the Duck %n time in a row</numerusform>
            <numerusform>Hit the Duck %n times in a row</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit %n Ball(s) in %1 shots.</source>
        <translation>
            <numerusform>Hit %n Ball in %1 shots.</numerusform>
            <numerusform>Hit %n Balls in %1 shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit %n Ball(s) in %n shots.</source>
        <translation>
            <numerusform>Hit %n Ball in %n shots.</numerusform>
            <numerusform>Hit %n Balls in %n shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit the same color Ball %n time(s) in a row.</source>
        <translation>
            <numerusform>Hit the same color Ball %n time in a row.</numerusform>
            <numerusform>Hit the same color Ball %n times in a row.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Win %n Race(s) with %1 shots.</source>
        <translation>
            <numerusform>Win %n Race with %1 shots.</numerusform>
            <numerusform>Win %n Races with %1 shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pop the Rocket %n time(s) in %1 shots.</source>
        <translation>
            <numerusform>Pop the Rocket %n time in %1 shots.</numerusform>
            <numerusform>Pop the Rocket %n times in %1 shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit %n Light(s) in %1 shots.</source>
        <translation>
            <numerusform>Hit %n Light in %1 shots.</numerusform>
            <numerusform>Hit %n Lights in %1 shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit %n Light(s) in a row.</source>
        <translation>
            <numerusform>Hit %n Light in a row.</numerusform>
            <numerusform>Hit %n Lights in a row.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit the same color Light %n time(s) in a row.</source>
        <translation>
            <numerusform>Hit the same color Light %n time in a row.</numerusform>
            <numerusform>Hit the same color Light %n times in a row.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit %n Clown(s) in %1 shots.</source>
        <translation>
            <numerusform>Hit %n Clown in %1 shots.</numerusform>
            <numerusform>Hit %n Clowns in %1 shots.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Hit %n Clown(s) in %n shot(s).</source>
        <translation>
            <numerusform>Hit %n Clown in %n shot.</numerusform>
            <numerusform>Hit %n Clowns in %n shots.</numerusform>
        </translation>
    </message>
</context>
</TS>
