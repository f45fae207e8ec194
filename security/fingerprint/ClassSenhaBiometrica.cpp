#include "security/fingerprint/ClassSenhaBiometrica.h"

#include "core/data/ErroDao.h"
#include "core/data/QueryBdeDbExpress.h"
#include "core/data/Util.Conexao.h"
#include "core/ui/uMessageUtil.h"
#include "platform/EBase.h"

#include "security/fingerprint/classNitgenFingerPrint.h"
#include "security/fingerprint/classZKFingerPrint.h"
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace {

const QString NaoConfere = u"Digital não confere com digital anterior."_s;

std::unique_ptr<TSenhaBiometrica> &leitorDoPrograma()
{
    static std::unique_ptr<TSenhaBiometrica> leitor;
    return leitor;
}

} // namespace

TUsuarioBiometrico &TColecaoUsuarioBiometrico::AdicionaUsuario(const TUsuarioBiometrico &Usuario)
{
    vItens.push_back(std::make_unique<TUsuarioBiometrico>(Usuario));
    return *vItens.back();
}

TSenhaBiometrica::~TSenhaBiometrica() = default;

bool TSenhaBiometrica::AtivarLeitor()
{
    try {
        return FAtivo() || FAtivaDispositivo();
    } catch (const std::exception &e) {
        throw EBase(
            u"Erro de comunicação com o leitor biométrico.\rVerifique se o mesmo possui seu "
            "respectivo driver instalado e se está conectado.\rNão será possível ativar o "
            "dispositivo.\rErro: "_s
            + mensagemDe(e));
    }
}

bool TSenhaBiometrica::DesativarLeitor()
{
    try {
        return !FAtivo() || FDesativaDispositivo();
    } catch (const std::exception &e) {
        throw EBase(u"Erro de comunicação com leitor biométrico.\rVerifique se o mesmo possui seu "
                    "respectivo driver instalado e se está conectado.\rNão será possível desativar "
                    "o dispositivo.\rErro: "_s
                    + mensagemDe(e));
    }
}

bool TSenhaBiometrica::ReAtivarLeitor()
{
    bool desativou = false;
    try {
        desativou = FDesativaDispositivo();
    } catch (const std::exception &e) {
        throw EBase(u"Erro de comunicação com leitor biométrico.\rVerifique se o mesmo possui seu "
                    "respectivo driver instalado e se está conectado.\rNão será possível desativar "
                    "o dispositivo.\rErro: "_s
                    + mensagemDe(e));
    }
    return desativou && AtivarLeitor();
}

void TSenhaBiometrica::PProcessaCaptura(const std::function<QString()> &pCaptura)
{
    if (!FAtivo())
        return;
    QString mensagem;
    vResultado = rNone;
    if (AvisaAntesDaCaptura() && OnBeforeCapture)
        OnBeforeCapture(this);
    const TStatusLeitor status = vStatus;
    QString prefixoErro;
    switch (status) {
    case sCadastrando:
        prefixoErro = Textos().ErroCaptura;
        break;
    case sComparando:
        prefixoErro = Textos().ErroComparacao;
        break;
    case sVerificando:
        prefixoErro = Textos().ErroLeitura;
        break;
    case sNone:
        break;
    }
    try {
        if (status == sCadastrando)
            mensagem = cadastra(pCaptura());
        else if (status == sComparando)
            mensagem = compara(pCaptura());
        else if (status == sVerificando)
            mensagem = le(pCaptura());
    } catch (const std::exception &e) {
        vResultado = rRejeitado;
        mensagem = prefixoErro + mensagemDe(e) + u")."_s;
        if (OnAfterCapture)
            OnAfterCapture(this, mensagem);
        throw EBase(mensagem);
    }
    if (OnAfterCapture)
        OnAfterCapture(this, mensagem);
}

QString TSenhaBiometrica::cadastra(const QString &pCaptura)
{
    if (vDigitais.Digital3.isEmpty()) {
        vDigitais.Digital3 = pCaptura;
        return u"Posicione o dedo mais 2 vezes."_s;
    }
    if (vDigitais.Digital2.isEmpty()) {
        if (!FConfere(vDigitais.Digital3, pCaptura)) {
            vResultado = rRejeitado;
            return NaoConfere;
        }
        vDigitais.Digital2 = pCaptura;
        return u"Posicione o dedo mais 1 vez."_s;
    }
    if (vDigitais.Digital1.isEmpty()) {
        if (!FConfere(vDigitais.Digital2, pCaptura)) {
            vResultado = rRejeitado;
            return NaoConfere;
        }
        vDigitais.Digital1 = pCaptura;
        vResultado = rAceito;
        if (ComparaAposCadastro())
            vStatus = sComparando;
        return u"Captura realizada com sucesso."_s;
    }
    vStatus = sComparando;
    return {};
}

QString TSenhaBiometrica::compara(const QString &pCaptura)
{
    if (vDigitais.Digital1.isEmpty() && vDigitais.Digital2.isEmpty()
        && vDigitais.Digital3.isEmpty()) {
        vResultado = rRejeitado;
        return u"Não foi encontrado digitais para conferência."_s;
    }
    for (const QString *digital : {&vDigitais.Digital1, &vDigitais.Digital2, &vDigitais.Digital3}) {
        if (!digital->isEmpty() && FConfere(*digital, pCaptura)) {
            vResultado = rAceito;
            return u"Digitais comparadas com sucesso."_s;
        }
    }
    vResultado = rRejeitado;
    if (TMessageUtil::Pergunta(u"Há a necessidade de atualizar as digitais. \rDeseja realizar "
                               "este procedimento?"_s)) {
        ClearDigitais();
        IniciaCaptura(sCadastrando);
        return u"Posicione o dedo 3 vezes."_s;
    }
    return u"Digitais não conferem."_s;
}

QString TSenhaBiometrica::le(const QString &pCaptura)
{
    vDigitais = TDigitais{pCaptura, pCaptura, pCaptura};
    vResultado = rAceito;
    return Textos().LeituraFeita;
}

std::unique_ptr<TUsuarioBiometrico>
TSenhaBiometrica::FVerificaUsuario(const TColecaoUsuarioBiometrico &ColecaoUsuario)
{
    const auto limpa = qScopeGuard([this] { ClearDigitais(); });
    for (int i = 0; i < ColecaoUsuario.Count(); ++i) {
        const TUsuarioBiometrico &usuario = ColecaoUsuario.getUsuario(i);
        const QString *enrolados[] = {&usuario.Digitais.Digital1, &usuario.Digitais.Digital2,
                                      &usuario.Digitais.Digital3};
        for (int indice = 1; indice <= 3; ++indice) {
            const QString &referencia = DigitalDeReferencia(indice);
            const QString &enrolado = *enrolados[indice - 1];
            if (enrolado.isEmpty() || referencia.isEmpty())
                continue;
            if (FConfere(enrolado, referencia))
                return std::make_unique<TUsuarioBiometrico>(usuario);
        }
    }
    return nullptr;
}

std::unique_ptr<TSenhaBiometrica> ClassSenhaBiometrica::CriaLeitor(const QString &pModelo)
{
    if (pModelo == u"0"_s)
        return std::make_unique<TZKFingerPrint>();
    if (pModelo == u"1"_s)
        return std::make_unique<TClassNitgenFingerPrint>();
    return nullptr;
}

TSenhaBiometrica *ClassSenhaBiometrica::Leitor()
{
    return leitorDoPrograma().get();
}

TSenhaBiometrica *ClassSenhaBiometrica::PreparaLeitor(const QString &pModelo)
{
    if (!leitorDoPrograma())
        leitorDoPrograma() = CriaLeitor(pModelo);
    return leitorDoPrograma().get();
}

bool ClassSenhaBiometrica::IniciaLeitorDeAprovacao(
    const std::function<void(const QString &)> &pAviso, TAfterCapture pAposCaptura,
    std::unique_ptr<TColecaoUsuarioBiometrico> &pUsuarios, bool pSoGerentes)
{
    if (ModeloConfigurado().isEmpty())
        return false;
    TSenhaBiometrica *leitor = Leitor();
    if (!leitor)
        return false;
    try {
        if (!IniciaIdentificacao(*leitor, pAviso, std::move(pAposCaptura)))
            return false;
        if (!pUsuarios)
            pUsuarios = CarregaUsuariosBiometricos(pSoGerentes);
        return true;
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(u"Problemas ao iniciar leitor biométrico.\rMotivo: "_s
                             + mensagemDe(e));
        return false;
    }
}

void ClassSenhaBiometrica::LiberaLeitor()
{
    auto &leitor = leitorDoPrograma();
    if (!leitor)
        return;
    try {
        leitor->DesativarLeitor();
    } catch (const std::exception &) {
        // The program is ending the reader's use: a device that fails to close changes nothing.
    }
    leitor.reset();
}

void ClassSenhaBiometrica::DefineLeitor(std::unique_ptr<TSenhaBiometrica> pLeitor)
{
    leitorDoPrograma() = std::move(pLeitor);
}

QString ClassSenhaBiometrica::ModeloConfigurado()
{
    try {
        TQueryBdeDbExpress qry(TConexao::get().getConn());
        qry.SQL(u"SELECT MODELOLEITORDIGITAL FROM PARACAD"_s);
        qry.Open();
        return qry.Eof() ? QString() : qry.Fields(0).AsString().trimmed();
    } catch (const std::exception &) {
        return {};
    }
}

std::unique_ptr<TColecaoUsuarioBiometrico>
ClassSenhaBiometrica::CarregaComDigitais(TFbConexao &pConexao, const TConsultaDigitais &pConsulta)
{
    auto colecao = std::make_unique<TColecaoUsuarioBiometrico>();
    TQueryBdeDbExpress qry(pConexao);
    const QString segundo =
        pConsulta.Segundo.isEmpty() ? u"CAST(NULL AS VARCHAR(1))"_s : pConsulta.Segundo;
    QString sql = u"SELECT %1 AS NOME_DIGITAIS, %2 AS SEGUNDO_DIGITAIS, DIGITAL1, DIGITAL2, "
                  "DIGITAL3 FROM %3 WHERE COALESCE(DIGITAL1, '') <> '' AND "
                  "COALESCE(DIGITAL2, '') <> '' AND COALESCE(DIGITAL3, '') <> ''"_s.arg(
                      pConsulta.Nome, segundo, pConsulta.Tabela);
    if (!pConsulta.Filtro.Vazia())
        sql += u" AND "_s + pConsulta.Filtro.Fragmento();
    qry.SQL(sql + u" ORDER BY "_s + pConsulta.Ordem);
    pConsulta.Filtro.Aplica(qry);
    for (qry.Open(); !qry.Eof(); qry.Next())
        colecao->AdicionaUsuario({qry.FieldByName(u"NOME_DIGITAIS"_s).AsString().trimmed(),
                                  qry.FieldByName(u"SEGUNDO_DIGITAIS"_s).AsString().trimmed(),
                                  {qry.FieldByName(u"DIGITAL1"_s).AsString(),
                                   qry.FieldByName(u"DIGITAL2"_s).AsString(),
                                   qry.FieldByName(u"DIGITAL3"_s).AsString()}});
    return colecao;
}

std::unique_ptr<TColecaoUsuarioBiometrico>
ClassSenhaBiometrica::CarregaUsuariosBiometricos(bool pSoGerentes)
{
    return CarregaComDigitais(
        TConexao::get().getConn(),
        {u"CADUSUA"_s, u"USUARIO"_s, QString(),
         TCondicao(pSoGerentes ? u"UPPER(GERENTE) = 'S'"_s : QString()), u"USUARIO"_s});
}

bool ClassSenhaBiometrica::IniciaIdentificacao(TSenhaBiometrica &pLeitor,
                                               const std::function<void(const QString &)> &pAviso,
                                               TAfterCapture pAposCaptura)
{
    if (!pLeitor.FAtivo()) {
        pAviso(u"Efetuando ativação do leitor biométrico..."_s);
        bool ativou = false;
        try {
            ativou = pLeitor.AtivarLeitor();
        } catch (const std::exception &) {
            ativou = false;
        }
        if (!ativou) {
            pAviso(u"Não foi possível ativar o leitor(Tecle F2 para tentar novamente.)"_s);
            return false;
        }
    }
    pAviso(u"Leitor biométrico ativado."_s);
    pLeitor.OnBeforeCapture = nullptr;
    pLeitor.OnAfterCapture = std::move(pAposCaptura);
    pLeitor.IniciaCaptura(sVerificando);
    return true;
}
