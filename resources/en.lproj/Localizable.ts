<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="Annuler">
        <source></source>
        <translation>Cancel</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>Add %d video(s) to the queue</translation>
    </message>
    <message id="En attente">
        <source></source>
        <translation>Waiting</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>%d link(s) added</translation>
    </message>
</context>
</TS>
