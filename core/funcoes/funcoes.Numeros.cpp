#include "core/funcoes/funcoes.Numeros.h"

#include "core/funcoes/funcoes.Texto.h"
#include "core/util/UClassFuncoes.Arredondamento.h"
#include "core/util/Util.FormatoNumero.h"

#include <cmath>

using namespace Qt::StringLiterals;
namespace UClass = UClassFuncoes::TFuncoes;

namespace funcoes {

double ArredondaMascara(int Casas, double Valor)
{
    return UClass::FRound(Casas, Valor);
}

double ArredondaDecimais(int Casas, double Valor)
{
    return UClass::FRoundCientifico(Casas, Valor);
}

double TruncaDecimais(int Casas, double Valor)
{
    return truncaDecimaisPorTexto(Casas, Valor);
}

double ArredondaParaCima(int Casas, double Valor)
{
    const QString fracao = TFormatoNumero::FloatToStr(Valor - std::trunc(Valor));
    if (fracao.size() <= Casas + 2)
        return Valor;
    QString texto = TFormatoNumero::FloatToStr(Valor);
    const qsizetype separador = texto.indexOf(TFormatoNumero::separadorDecimal());
    texto.truncate(separador >= 0 ? separador + 1 + Casas + 1 : Casas + 1);
    const double potencia = std::pow(10.0, Casas + 1);
    const long double soma = TFormatoNumero::StrToFloat(texto) + 5 / potencia;
    // Ties to even at the power of ten, as the platform's RoundTo does.
    const long double fator = std::pow(10.0L, -Casas);
    return double(std::nearbyint(soma / fator) * fator);
}

QString FormataValorAlinhado(const QString &Mascara, double Valor)
{
    return PreencheTexto(TFormatoNumero::FormatFloat(Mascara, Valor), u" "_s, int(Mascara.size()),
                         true);
}

QString FormataNumeroZeros(int Largura, int Decimais, double Valor)
{
    const QString padrao = Decimais <= 0 ? u"#"_s : u"#."_s + QString(Decimais, u'0');
    return AlinhaDireita(Replica(u"0"_s, Largura) + TFormatoNumero::FormatFloat(padrao, Valor),
                         Largura);
}

double TextoParaValor(const QString &Texto)
{
    if (Texto.isEmpty())
        return 0;
    return TFormatoNumero::StrToFloat(QString(Texto).remove(TFormatoNumero::separadorMilhar()));
}

} // namespace funcoes
