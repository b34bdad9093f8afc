-- A library as the first version of its schema made it: no channel, no identity index.
CREATE TABLE history (id INTEGER PRIMARY KEY, identity TEXT NOT NULL, link TEXT NOT NULL, title TEXT NOT NULL, site TEXT NOT NULL, file TEXT NOT NULL, size INTEGER NOT NULL, quality TEXT NOT NULL, format TEXT NOT NULL, finished INTEGER NOT NULL);
INSERT INTO history VALUES (1, 'youtube:dQw4w9WgXcQ', 'https://www.youtube.com/watch?v=dQw4w9WgXcQ', 'Été indien', 'www.youtube.com', '/home/user/Vidéos/Lumatrek/Été indien [dQw4w9WgXcQ].mp4', 5242880, '1080', 'MP4', 1700000000000);
INSERT INTO history VALUES (2, 'dailymotion:x8abc12', 'https://www.dailymotion.com/video/x8abc12', 'Concert', 'www.dailymotion.com', '/home/user/Vidéos/Lumatrek/Concert [x8abc12].mp3', 3145728, 'best', 'MP3', 1700000100000);
PRAGMA user_version = 1;
