<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT">
<context>
    <name></name>
    <message id="Annuler">
        <source></source>
        <translation>Cancelar</translation>
    </message>
    <message id="Ajouter %d vidéo(s) à la file">
        <source></source>
        <translation>Adicionar %d vídeo(s) à fila</translation>
    </message>
    <message id="En attente">
        <source></source>
        <translation>Em espera</translation>
    </message>
    <message id="%d lien(s) ajouté(s)">
        <source></source>
        <translation>%d link(s) adicionado(s)</translation>
    </message>
</context>
</TS>
