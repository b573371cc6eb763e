/* Nothing of its own: the program is the linked objects. */
typedef int translation_unit_is_not_empty;
