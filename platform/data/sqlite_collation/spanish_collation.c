/* The collation KPER_ES of the embedded database: texts ordered as a Spanish
 * reader expects, case and accents not separating them ("Cárdenas" before
 * "Castro", "Gómez" equal to "GOMEZ"), "ñ" a letter of its own after "n".
 * It gives the order of PostgreSQL's ICU collation 'es-u-ks-level1', so both
 * databases list the same rows in the same order.
 *
 * A loadable module: the ODBC driver loads it when the connection string
 * names it (LoadExt=.../kper_collation.so), as the data layer does on every
 * connection it opens. Then:
 *
 *   CREATE INDEX EMP_NOMBRE ON EMP (APELLIDO COLLATE KPER_ES, NOMBRE COLLATE KPER_ES, EMPLEADO);
 *   SELECT ... WHERE APELLIDO COLLATE KPER_ES >= ? ORDER BY APELLIDO COLLATE KPER_ES, ...
 *
 * Each character stands for up to three ranks (spanish_weights.inc, taken
 * from ICU's primary weights; "æ" is "a" then "e", a control character
 * nothing); two texts compare as their sequences of ranks. A character
 * outside Windows-1252 (which no record holds) ranks after all of them, by
 * its code point; a byte that is not UTF-8 counts as the character of its
 * value. */
#include <sqlite3ext.h>
SQLITE_EXTENSION_INIT1

struct kper_weights {
  unsigned char count;
  unsigned short ranks[3];
};

#include "spanish_weights.inc"

#define KPER_OTHER_BASE 0x10000u

/* One text being walked: the ranks of its current character not yet given. */
struct kper_cursor {
  const unsigned char *p;
  const unsigned char *end;
  unsigned int pending[3];
  int count;
  int next;
};

static unsigned int kper_decode(const unsigned char **pp, const unsigned char *end) {
  const unsigned char *p = *pp;
  unsigned int c = p[0];
  int extra = 0;
  unsigned int min = 0;
  if (c < 0x80) {
    *pp = p + 1;
    return c;
  }
  if ((c & 0xE0) == 0xC0) {
    extra = 1;
    c &= 0x1F;
    min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    extra = 2;
    c &= 0x0F;
    min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    extra = 3;
    c &= 0x07;
    min = 0x10000;
  } else {
    *pp = p + 1;
    return p[0];
  }
  if (end - p <= extra) {
    *pp = p + 1;
    return p[0];
  }
  for (int i = 1; i <= extra; ++i) {
    if ((p[i] & 0xC0) != 0x80) {
      *pp = p + 1;
      return p[0];
    }
    c = (c << 6) | (p[i] & 0x3F);
  }
  if (c < min || c > 0x10FFFF) {
    *pp = p + 1;
    return p[0];
  }
  *pp = p + 1 + extra;
  return c;
}

static const struct kper_weights *kper_lookup(unsigned int cp) {
  if (cp < 0x100) return &kper_latin1[cp];
  int lo = 0;
  int hi = (int)(sizeof kper_extra_code_points / sizeof kper_extra_code_points[0]) - 1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    if (kper_extra_code_points[mid] == cp) return &kper_extras[mid];
    if (kper_extra_code_points[mid] < cp)
      lo = mid + 1;
    else
      hi = mid - 1;
  }
  return 0;
}

/* The next rank of the text, 0 at its end. */
static unsigned int kper_next(struct kper_cursor *c) {
  while (c->next >= c->count) {
    if (c->p >= c->end) return 0;
    unsigned int cp = kper_decode(&c->p, c->end);
    const struct kper_weights *w = kper_lookup(cp);
    c->next = 0;
    if (!w) {
      c->pending[0] = KPER_OTHER_BASE + cp;
      c->count = 1;
      continue;
    }
    c->count = w->count;
    for (int i = 0; i < w->count; ++i) c->pending[i] = w->ranks[i];
  }
  return c->pending[c->next++];
}

static int kper_compare(void *unused, int n1, const void *s1, int n2, const void *s2) {
  (void)unused;
  struct kper_cursor a = {(const unsigned char *)s1, (const unsigned char *)s1 + n1, {0, 0, 0}, 0, 0};
  struct kper_cursor b = {(const unsigned char *)s2, (const unsigned char *)s2 + n2, {0, 0, 0}, 0, 0};
  for (;;) {
    unsigned int x = kper_next(&a);
    unsigned int y = kper_next(&b);
    if (x != y) return x < y ? -1 : 1;
    if (x == 0) return 0;
  }
}

/* The entry point SQLite derives from the file name kper_collation.so. */
__attribute__((visibility("default"))) int sqlite3_kpercollation_init(sqlite3 *db, char **error,
                                                                      const sqlite3_api_routines *api) {
  (void)error;
  SQLITE_EXTENSION_INIT2(api);
  int rc = sqlite3_create_collation_v2(db, "KPER_ES", SQLITE_UTF8, 0, kper_compare, 0);
  /* The driver turned extension loading on to load this module; no statement
   * may load another (load_extension() is refused from here on). */
  if (rc == SQLITE_OK) rc = sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, (int *)0);
  return rc;
}
