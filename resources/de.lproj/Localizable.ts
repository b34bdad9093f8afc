<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name></name>
    <message id="Annuler">
        <source></source>
        <translation>Abbrechen</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>%d Video(s) zur Warteschlange hinzufügen</translation>
    </message>
    <message id="En attente">
        <source></source>
        <translation>Wartend</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>%d Link(s) hinzugefügt</translation>
    </message>
</context>
</TS>
