/*
 * Wraps the product base's save and discard in the messages and the question the user sees.
 * askToSave is the guard that callers run before anything that would drop the user's unsaved
 * products.
 */
#include "products/ProductBaseSaving.h"

#include "core/Prompts.h"
#include "document/Bases.h"

#include <QCoreApplication>

namespace ProductBaseSaving {

bool save(Bases& bases, Prompts& prompts)
{
    QString error;
    if (!bases.saveProductBase(&error)) {
        prompts.message(error);
        return false;
    }
    prompts.message(QCoreApplication::translate("ProductBaseSaving", "База сохранена."));
    return true;
}

bool askToSave(Bases& bases, Prompts& prompts)
{
    // Nothing is unsaved, so the caller may go on without a question.
    if (!bases.Products.UserBaseDirty)
        return true;
    if (prompts.askOkCancel(QCoreApplication::translate(
            "ProductBaseSaving", "Вы не сохранили внесенные изменения в базу продуктов, сохранить?")))
        return save(bases, prompts);
    bases.discardProductBase();
    return true;
}

} // namespace ProductBaseSaving
