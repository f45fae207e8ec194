#include "fiscal/nfe/component/RUDiDFeConfiguracoes.h"

#include "core/util/UClassFuncoes.Texto.h"
#include "platform/PastaAplicacao.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace {

QString comBarra(const QString &pPasta)
{
    if (pPasta.isEmpty() || pPasta.endsWith(u'/'))
        return pPasta;
    return pPasta + u'/';
}

} // namespace

QString TArquivosConf::GetPath(const QString &APath, const QString &ALiteral, const QString &CNPJ,
                               const QString &IE, const QDateTime &Data,
                               const QString &ModeloDescr) const
{
    QString pasta = APath.trimmed().isEmpty() ? PathSalvar.trimmed() : APath.trimmed();
    if (pasta.isEmpty()) // never the working folder of whoever started the program
        pasta = PastaAplicacao::Caminho() + u"/Docs"_s;
    pasta = comBarra(pasta);
    const auto acrescenta = [&pasta](const QString &pParte) {
        if (!pParte.trimmed().isEmpty())
            pasta += pParte.trimmed() + u'/';
    };
    if (SepararPorCNPJ)
        acrescenta(UClassFuncoes::TFuncoes::SoNumero(CNPJ));
    if (SepararPorIE)
        acrescenta(UClassFuncoes::TFuncoes::SoNumero(IE));
    if (SepararPorModelo)
        acrescenta(ModeloDescr);
    const QDate dia = Data.isValid() ? Data.date() : QDate();
    if (dia.isValid()) {
        if (SepararPorAno)
            acrescenta(dia.toString(u"yyyy"_s));
        if (SepararPorMes)
            acrescenta(dia.toString(u"yyyyMM"_s));
        if (SepararPorDia)
            acrescenta(dia.toString(u"dd"_s));
    }
    if (AdicionarLiteral)
        acrescenta(ALiteral);
    return pasta;
}

TConfiguracoes::TConfiguracoes()
    : TConfiguracoes(std::make_unique<TGeralConf>(),
                     [](TConfiguracoes &pDono) { return std::make_unique<TArquivosConf>(pDono); })
{
}

TConfiguracoes::TConfiguracoes(
    std::unique_ptr<TGeralConf> pGeral,
    std::function<std::unique_ptr<TArquivosConf>(TConfiguracoes &)> pArquivos)
    : m_geral(std::move(pGeral))
    , m_arquivos(pArquivos(*this))
{
}

TConfiguracoes::~TConfiguracoes() = default;
