<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name></name>
    <message id="yt-dlp et FFmpeg doivent être installés sur ce Mac.">
        <source></source>
        <translation>yt-dlp et FFmpeg doivent être installés sur cet ordinateur.</translation>
    </message>
    <message id="Le moteur de recherche est introuvable sur ce Mac.">
        <source></source>
        <translation>Le moteur de recherche est introuvable sur cet ordinateur.</translation>
    </message>
</context>
</TS>
