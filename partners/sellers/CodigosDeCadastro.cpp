#include "partners/sellers/CodigosDeCadastro.h"

#include "core/funcoes/funcoes.Texto.h"
#include "platform/EBase.h"

using namespace Qt::StringLiterals;

QString proximoCodigo(const QString &pMaior, int pTamanho)
{
    const QString maior = pMaior.trimmed();
    qint64 proximo = 1;
    if (!maior.isEmpty()) {
        bool ok = false;
        proximo = maior.toLongLong(&ok) + 1;
        if (!ok)
            throw EBase(u"Código inválido!"_s);
    }
    if (QString::number(proximo).size() > pTamanho)
        throw EBase(u"Não há mais códigos disponíveis para o cadastro."_s);
    return funcoes::StrZero(QString::number(proximo), pTamanho);
}
