#include "core/funcoes/funcoes.CPFCNPJ.h"

#include "core/util/DigitosVerificadores.h"

using namespace Qt::StringLiterals;

namespace funcoes {

QString DigitoModulo11(const QString &Texto)
{
    return DigitosVerificadores::modulo11Texto(QStringView(Texto).trimmed());
}

bool ValidaCPFCNPJ(const QString &Documento, const QString &TipoPessoa)
{
    return DigitosVerificadores::cpfCnpjSemPontuacao(Documento, TipoPessoa == u"J"_s);
}

} // namespace funcoes
